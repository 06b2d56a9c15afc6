#pragma once

#include "kits/acquiring/payments/threeds/ConfirmViewController.h"
#include "kits/acquiring/ui/controls/WaitingView.h"
#include "platform/core/Decimal.h"
#include <functional>
#include <memory>

namespace parvelo::acquiring {

class ButtonInputAccessoryView;
class TextFieldTableViewCell;

/// Asks for the small amount that was held on a card, to prove that the card is the customer's. Show it in a navigation
/// controller.
class RandomAmounCheckingViewController final : public ConfirmViewController {
public:
    RandomAmounCheckingViewController();
    ~RandomAmounCheckingViewController() override;

    /// For the owner to show while it submits the amount. Loads the view.
    [[nodiscard]] WaitingView* viewWaiting();

    /// Takes the amount in roubles, which is above zero. The owner closes the screen.
    std::function<void(const Decimal& amount)> completeHandler;

private:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void setUpAmountField();
    void updateConfirmButton();
    void confirm();

    TextFieldTableViewCell* m_amountCell = nullptr;
    WaitingView* m_viewWaiting = nullptr;
    std::unique_ptr<ButtonInputAccessoryView> m_accessoryView;
};

} // namespace parvelo::acquiring
