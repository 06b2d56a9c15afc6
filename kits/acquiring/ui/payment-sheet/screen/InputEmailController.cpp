/*
 * Keeps the receipt address in m_text, apart from the cell that shows it, so the row can be
 * rebuilt without losing what was typed. Each bind points the controller at a new cell and routes
 * that field's editing events here: changes update m_text, and leaving the field or pressing
 * return validates it. The hint moves between the label above the field and the placeholder inside
 * it.
 */
#include "kits/acquiring/ui/payment-sheet/screen/InputEmailController.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "platform/core/text/Regex.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr char emailPattern[] = R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})";

} // namespace

void InputEmailController::bind(const std::optional<QString>& hint, const std::optional<QString>& firstText,
                                TextFieldTableViewCell& cell, std::weak_ptr<BecomeFirstResponderListener> listener)
{
    m_hint = hint.value_or(KorvoUILocalizable::placeholderSendReceiptToEmail());
    m_cell = &cell;
    m_listener = std::move(listener);
    // Text once held wins over later first texts. A field the customer has cleared holds an empty
    // string, not nullopt, so the initial address does not come back on the next bind.
    if (!m_text) {
        m_text = firstText;
    }

    // A former cell that is still on its way out must not speak for this one.
    m_lifetime.reset();
    ui::TextField& field = *cell.textField();
    field.setKeyboardType(ui::KeyboardType::emailAddress);
    field.setAccessibleName(m_hint);
    field.setText(m_text.value_or(QString()));
    field.delegate.shouldBeginEditing = ifAlive(m_lifetime, [this] { return shouldBeginEditing(); });
    field.delegate.didEndEditing = ifAlive(m_lifetime, [this] { didEndEditing(); });
    field.delegate.didChange = ifAlive(m_lifetime, [this] { didChange(); });
    field.delegate.didPressReturn = ifAlive(m_lifetime, [this] { didPressReturn(); });
    updateHint();
}

std::optional<QString> InputEmailController::validatedEmail()
{
    // An empty string fails the pattern, so after a successful check m_text is sure to hold a
    // value.
    return validate() ? m_text : std::nullopt;
}

void InputEmailController::setStatus(InputFieldStatus status, const std::optional<QString>& statusText)
{
    if (m_cell) {
        m_cell->setStatus(status, statusText);
    }
}

bool InputEmailController::validate()
{
    const QString text = m_text.value_or(QString());
    if (matchesWhole(text, emailPattern)) {
        return true;
    }
    setStatus(InputFieldStatus::error, text.isEmpty() ? KorvoUILocalizable::textStatusErrorEmailEmpty()
                                                      : KorvoUILocalizable::textStatusErrorEmail());
    return false;
}

void InputEmailController::showHint(bool aboveField)
{
    if (m_cell) {
        m_cell->labelHint()->setText(aboveField ? m_hint : QString());
        m_cell->textField()->setPlaceholder(aboveField ? QString() : m_hint);
    }
}

void InputEmailController::updateHint()
{
    showHint(m_text && !m_text->isEmpty());
}

bool InputEmailController::shouldBeginEditing()
{
    showHint(true);
    const auto listener = m_listener.lock();
    // The listener may refuse or postpone editing, for instance while the sheet expands; without a
    // living listener editing simply begins.
    return !listener || listener->textFieldShouldBecomeFirstResponder(*m_cell->textField());
}

void InputEmailController::didEndEditing()
{
    updateHint();
    validate();
}

void InputEmailController::didChange()
{
    m_text = m_cell->textField()->text();
    // Typing lifts an earlier error at once; the address is not judged again until editing ends or
    // a caller asks.
    setStatus(InputFieldStatus::normal, std::nullopt);
}

void InputEmailController::didPressReturn()
{
    m_cell->textField()->resignFirstResponder();
    if (!validate()) {
        setStatus(InputFieldStatus::error, std::nullopt);
    }
}

} // namespace parvelo::acquiring
