/*
 * Declares the card screen, which plays three parts: a view controller, the view that the
 * presenter writes to, and the delegate that the card field asks about the expiry check.
 */
#pragma once

#include "ParveloSDK/Workflows/Payment/PayWithNewCard/BNPLCardFieldDelegate.h"
#include "ParveloSDK/Workflows/Payment/PayWithNewCard/ICardInputViewInput.h"
#include "ParveloSDK/Workflows/Payment/PayWithNewCard/ICardInputViewOutput.h"
#include "platform/ui/screens/ViewController.h"

#include <functional>
#include <memory>

namespace parvelo {

namespace ui {
class Label;
}

class BNPLCardField;
class CTAButtonView;

/// The screen on which the customer types the card that pays the first part.
class CardInputViewController : public ui::ViewController, public ICardInputViewInput, public BNPLCardFieldDelegate {
public:
    explicit CardInputViewController(std::shared_ptr<ICardInputViewOutput> presenter);

    void setPayButtonTitle(const QString& title) override;
    [[nodiscard]] bool isExpDateValidationAvailable() const override;

    std::function<void()> onClose;

protected:
    void viewDidLoad() override;

private:
    [[nodiscard]] BNPLCardField* makeCardField();
    [[nodiscard]] CTAButtonView* makePayButton();
    [[nodiscard]] ui::Label* makeErrorLabel();
    void showCardError();
    void layOut(ui::Label* title);
    void updatePayButton();
    void pay();

    // Strong, as this keeps the presenter alive once the code that built the screen has returned.
    std::shared_ptr<ICardInputViewOutput> m_presenter;
    // Null, like the button and the error label, until viewDidLoad has made it. All three are
    // children of the view, which deletes them, so they are not deleted here.
    BNPLCardField* m_cardField = nullptr;
    CTAButtonView* m_button = nullptr;
    /// What is wrong with the card, under it.
    ui::Label* m_error = nullptr;
};

} // namespace parvelo
