#pragma once

#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"

#include <QString>

namespace parvelo::acquiring {

/// One bank: its logo, its name, and a tick while it is selected.
class SBPBankCell final : public ui::Control {
public:
    static constexpr QSize logoSize{40, 40};

    explicit SBPBankCell(const QString& bankName, QWidget* parent = nullptr);

    [[nodiscard]] ui::ImageView* logoImageView() const { return m_logoImageView; }
    [[nodiscard]] ui::ImageView* tickImageView() const { return m_tickImageView; }

private:
    void stateDidChange() override;

    ui::Label* m_bankTitleLabel;
    ui::ImageView* m_logoImageView;
    ui::ImageView* m_tickImageView;
};

} // namespace parvelo::acquiring
