#pragma once

#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"

#include <QString>
#include <optional>

namespace parvelo::acquiring {

/// A saved card in a row: its payment system's mark, its number and its expiry date.
class PaymentCardView : public ui::View {
public:
    struct Configuration {
        QString pan;
        QString validThru;
        std::optional<ui::Image> icon;
    };

    explicit PaymentCardView(QWidget* parent = nullptr);

    void configure(const Configuration& configuration);
    void prepareForReuse();

private:
    ui::ImageView* m_iconView = new ui::ImageView(this);
    ui::Label* m_panLabel = new ui::Label(this);
    ui::Label* m_validThruLabel = new ui::Label(this);
};

} // namespace parvelo::acquiring
