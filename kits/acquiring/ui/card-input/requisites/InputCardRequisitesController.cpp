#include "kits/acquiring/ui/card-input/requisites/InputCardRequisitesController.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/acquiring/ui/card-input/requisites/CardNumberFormatter.h"
#include "kits/acquiring/ui/card-input/rules/CardRequisitesMasksResolver.h"
#include "kits/acquiring/ui/card-input/rules/CardRequisitesValidator.h"
#include "kits/acquiring/ui/card-input/rules/PaymentSystemImageResolver.h"
#include "kits/acquiring/ui/images/ImageAsset.h"
#include "platform/core/Callback.h"
#include "platform/ui/drawing/SystemColors.h"
#include "platform/ui/screens/Window.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

using Validator = CardRequisitesValidator;

constexpr int shortNumberDigits = 4;

void markValidity(ui::TextField& field, bool isWrong)
{
    field.setTextColor(isWrong ? ui::colors::systemRed() : ui::colors::label());
}

/// "MMYY", if that is what the scanner has read.
std::optional<QString> scannedExpDate(std::optional<int> month, std::optional<int> year)
{
    if (!month || !year) {
        return std::nullopt;
    }
    const QString text = QString::asprintf("%02d/%02d", *month, *year);
    return Validator::validateExpDate(text) ? std::optional(QString(text).remove(u'/')) : std::nullopt;
}

} // namespace

void InputCardRequisitesController::setup(std::weak_ptr<BecomeFirstResponderListener> listener,
                                          InputCardRequisitesTableViewCell& inputView,
                                          std::unique_ptr<ButtonInputAccessoryView> inputAccessoryView,
                                          std::weak_ptr<ICardRequisitesScanner> scanner)
{
    m_binding.reset();
    m_listener = std::move(listener);
    m_view = &inputView;
    m_scanner = std::move(scanner);
    m_accessory = std::move(inputAccessoryView);
    if (m_accessory) {
        m_accessory->buttonAction().setTitle(KorvoUILocalizable::buttonAddCard());
        m_accessory->onButtonTouchUpInside = [this] { finishEditing(); };
    }
    inputView.buttonShowCardNumber().onTap = ifAlive(m_binding, [this] { showStep(InputRequisitesStep::cardNumber); });
    bindFields();
    showNumberSummary();
    updateAccessoryButton();
    showStep(InputRequisitesStep::automatic);
}

bool InputCardRequisitesController::isRequisitesValid() const
{
    return Validator::validateCard(m_number, m_expDate, m_cvc);
}

void InputCardRequisitesController::bindFields()
{
    m_numberFormatter = std::make_unique<CardNumberFormatter>();
    m_expDateFormatter = std::make_unique<ui::MaskedTextFieldDelegate>(CardRequisitesMasksResolver::expDateMask());
    m_cvcFormatter = std::make_unique<ui::MaskedTextFieldDelegate>(CardRequisitesMasksResolver::cvcMask());

    ui::TextField& number = m_view->textFieldCardNumber();
    ui::TextField& expDate = m_view->textFieldCardExpDate();
    ui::TextField& cvc = m_view->textFieldCardCVC();
    bind(number, *m_numberFormatter, m_number, &InputCardRequisitesController::cardNumberDidFill);
    bind(expDate, *m_expDateFormatter, m_expDate, &InputCardRequisitesController::cardExpDateDidFill);
    bind(cvc, *m_cvcFormatter, m_cvc, &InputCardRequisitesController::cardCVCDidFill);

    number.delegate.didPressReturn = [&number] { number.resignFirstResponder(); };
    expDate.delegate.didPressReturn = ifAlive(m_binding, [this] { showStep(InputRequisitesStep::cardNumber); });
    cvc.delegate.didPressReturn = ifAlive(m_binding, [this] { showStep(InputRequisitesStep::cardExpDate); });
}

void InputCardRequisitesController::bind(ui::TextField& field, ui::MaskedTextFieldDelegate& formatter,
                                         const std::optional<QString>& storedValue, FillHandler didFill)
{
    formatter.attach(field);
    formatter.put(storedValue.value_or(QString()), field);
    formatter.onFillMask = [this, didFill](ui::TextInput&, bool complete, const QString& value) {
        resetStatus();
        (this->*didFill)(complete, value);
        updateAccessoryButton();
    };
    field.delegate.shouldBeginEditing = ifAlive(m_binding, [this, &field] { return shouldBeginEditing(field); });
    field.setInputAccessoryView(m_accessory.get());
}

bool InputCardRequisitesController::shouldBeginEditing(ui::TextField& field)
{
    resetStatus();
    if (m_accessory) {
        m_accessory->updateLayout(verticalSizeClassOf(ui::screenSize()));
    }
    const auto listener = m_listener.lock();
    return !listener || listener->textFieldShouldBecomeFirstResponder(field);
}

void InputCardRequisitesController::resetStatus()
{
    if (auto* statusView = dynamic_cast<InputViewStatus*>(m_view.data())) {
        statusView->setStatus(InputFieldStatus::normal, std::nullopt);
    }
}

void InputCardRequisitesController::updateAccessoryButton()
{
    if (m_accessory) {
        m_accessory->buttonAction().setEnabled(isRequisitesValid());
    }
}

void InputCardRequisitesController::finishEditing()
{
    ui::endEditing(m_view);
    callIfSet(onButtonInputAccessoryTouch);
}

void InputCardRequisitesController::cardNumberDidFill(bool complete, const QString& value)
{
    m_number = value;
    const bool isValid = Validator::validateCardNumber(m_number);
    markValidity(m_view->textFieldCardNumber(), complete && !isValid);
    showNumberSummary();
    updateRightButton();
    if (complete && isValid) {
        showStep(InputRequisitesStep::cardExpDate);
    }
}

void InputCardRequisitesController::cardExpDateDidFill(bool complete, const QString& value)
{
    m_expDate = value;
    const bool isValid = Validator::validateExpDate(m_expDate);
    markValidity(m_view->textFieldCardExpDate(), complete && !isValid);
    if (isValid) {
        showStep(InputRequisitesStep::cardCVC);
    }
}

void InputCardRequisitesController::cardCVCDidFill(bool, const QString& value)
{
    m_cvc = value;
    markValidity(m_view->textFieldCardCVC(), false);
}

void InputCardRequisitesController::showStep(InputRequisitesStep step)
{
    switch (step) {
    case InputRequisitesStep::automatic: showStoredStep(); break;
    case InputRequisitesStep::cardNumber:
        m_view->showNumber();
        updateRightButton();
        m_view->textFieldCardNumber().becomeFirstResponder();
        break;
    case InputRequisitesStep::cardExpDate:
        m_view->showDetails(Validator::validateExpDate(m_expDate) || m_cvc.has_value());
        m_view->textFieldCardExpDate().becomeFirstResponder();
        break;
    case InputRequisitesStep::cardCVC:
        m_view->showDetails(true);
        m_view->textFieldCardCVC().becomeFirstResponder();
        break;
    }
}

void InputCardRequisitesController::showStoredStep()
{
    if (!Validator::validateCardNumber(m_number)) {
        m_view->showNumber();
        updateRightButton();
    } else if (Validator::validateExpDate(m_expDate)) {
        showStep(InputRequisitesStep::cardCVC);
    } else {
        showStep(InputRequisitesStep::cardExpDate);
    }
}

void InputCardRequisitesController::showNumberSummary()
{
    const QString number = m_number.value_or(QString());
    m_view->setLogo(PaymentSystemImageResolver::resolve(number));
    m_view->labelShortCardNumber().setText(u'*' + number.right(shortNumberDigits));
}

void InputCardRequisitesController::updateRightButton()
{
    if (Validator::validateCardNumber(m_number)) {
        showNextButton();
    } else {
        showScanButton();
    }
}

void InputCardRequisitesController::showNextButton()
{
    ui::Button& button = m_view->buttonRight();
    button.setImage(asset::next.image());
    button.setAccessibleName(QStringLiteral("Далее"));
    button.onTap = ifAlive(m_binding, [this] { showStep(InputRequisitesStep::cardExpDate); });
    button.show();
}

void InputCardRequisitesController::showScanButton()
{
    ui::Button& button = m_view->buttonRight();
    button.setImage(asset::scan.image());
    button.setAccessibleName(QStringLiteral("Сканировать карту"));
    button.onTap = ifAlive(m_binding, [this] { scanCard(); });
    button.setVisible(!m_scanner.expired());
}

void InputCardRequisitesController::scanCard()
{
    if (const auto scanner = m_scanner.lock()) {
        scanner->scanCard(ifAlive(m_binding, std::bind_front(&InputCardRequisitesController::applyScannedCard, this)));
    }
}

void InputCardRequisitesController::applyScannedCard(const std::optional<QString>& number, std::optional<int> month,
                                                     std::optional<int> year)
{
    if (!m_view) {
        return;
    }
    const QString cleanNumber = number.value_or(QString()).trimmed().remove(u' ');
    if (!Validator::validateCardNumber(cleanNumber)) {
        showStep(InputRequisitesStep::cardNumber);
        return;
    }
    m_numberFormatter->put(cleanNumber, m_view->textFieldCardNumber());
    if (const auto expDate = scannedExpDate(month, year)) {
        m_expDateFormatter->put(*expDate, m_view->textFieldCardExpDate());
    } else {
        showStep(InputRequisitesStep::cardExpDate);
    }
}

} // namespace parvelo::acquiring
