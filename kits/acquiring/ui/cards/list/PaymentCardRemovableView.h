/*
 * Declares the content of a saved-card row, which is set as a whole through configure() and
 * released with prepareForReuse().
 */
#pragma once

#include "kits/acquiring/ui/card-input/views/PaymentCardView.h"
#include "platform/ui/controls/Button.h"
#include <functional>
#include <optional>

namespace parvelo::acquiring {

/// A saved card with a cross that asks to delete it.
class PaymentCardRemovableView : public ui::View {
public:
    struct Configuration {
        QString pan;
        QString validThru;
        std::optional<ui::Image> icon;
        // Has to know its card by itself, since the view keeps no card id.
        std::function<void()> removeHandler;
    };

    explicit PaymentCardRemovableView(QWidget* parent = nullptr);

    void configure(const Configuration& configuration);
    void prepareForReuse();

private:
    // Both are Qt children of this view, which deletes them.
    PaymentCardView* m_paymentCardView;
    ui::Button* m_removeButton;
};

} // namespace parvelo::acquiring
