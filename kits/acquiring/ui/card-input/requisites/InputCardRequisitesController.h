#pragma once

#include "kits/acquiring/ui/card-input/requisites/ButtonInputAccessoryView.h"
#include "kits/acquiring/ui/card-input/requisites/ICardRequisitesScanner.h"
#include "kits/acquiring/ui/card-input/requisites/InputCardRequisitesTableViewCell.h"
#include "kits/acquiring/ui/controls/BecomeFirstResponderListener.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/text/MaskedTextFieldDelegate.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace parvelo::acquiring {

/// `automatic` is the step that the values entered so far call for.
enum class InputRequisitesStep { automatic, cardNumber, cardExpDate, cardCVC };

/// Runs the input of a new card step by step: the number, the expiry date, the CVC. The values outlive the view, so
/// that a new one goes on where the old one stopped.
class InputCardRequisitesController {
public:
    /// The listener, the accessory view and the scanner may be absent.
    void setup(std::weak_ptr<BecomeFirstResponderListener> listener, InputCardRequisitesTableViewCell& inputView,
               std::unique_ptr<ButtonInputAccessoryView> inputAccessoryView,
               std::weak_ptr<ICardRequisitesScanner> scanner);

    /// Digits only, and none until something was typed; the expiry date is "MMYY".
    [[nodiscard]] const std::optional<QString>& inputCardNumber() const { return m_number; }
    [[nodiscard]] const std::optional<QString>& inputCardExpDate() const { return m_expDate; }
    [[nodiscard]] const std::optional<QString>& inputCardCVC() const { return m_cvc; }
    [[nodiscard]] bool isRequisitesValid() const;

    /// Called when the accessory view's button, which is enabled only for a valid card, has ended the editing.
    std::function<void()> onButtonInputAccessoryTouch;

private:
    using FillHandler = void (InputCardRequisitesController::*)(bool complete, const QString& value);

    void bindFields();
    void bind(ui::TextField& field, ui::MaskedTextFieldDelegate& formatter, const std::optional<QString>& storedValue,
              FillHandler didFill);
    bool shouldBeginEditing(ui::TextField& field);
    void resetStatus();
    void updateAccessoryButton();
    void finishEditing();

    void cardNumberDidFill(bool complete, const QString& value);
    void cardExpDateDidFill(bool complete, const QString& value);
    void cardCVCDidFill(bool complete, const QString& value);

    void showStep(InputRequisitesStep step);
    void showStoredStep();
    void showNumberSummary();
    void updateRightButton();
    void showNextButton();
    void showScanButton();

    void scanCard();
    void applyScannedCard(const std::optional<QString>& number, std::optional<int> month, std::optional<int> year);

    std::optional<QString> m_number;
    std::optional<QString> m_expDate;
    std::optional<QString> m_cvc;
    QPointer<InputCardRequisitesTableViewCell> m_view;
    std::weak_ptr<BecomeFirstResponderListener> m_listener;
    std::weak_ptr<ICardRequisitesScanner> m_scanner;
    std::unique_ptr<ButtonInputAccessoryView> m_accessory;
    std::unique_ptr<ui::MaskedTextFieldDelegate> m_numberFormatter;
    std::unique_ptr<ui::MaskedTextFieldDelegate> m_expDateFormatter;
    std::unique_ptr<ui::MaskedTextFieldDelegate> m_cvcFormatter;
    /// Ends with each `setup`, which cuts the previous view off.
    Lifetime m_binding;
};

} // namespace parvelo::acquiring
