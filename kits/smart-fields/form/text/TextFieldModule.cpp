/*
 * Keeps the shown text, the value and the error words of a field in step. An edit or a new value
 * first goes through the formatter into the view; then the model is read from the resulting text,
 * or emptied if the formatter refused it; last, finishTextUpdate reports the text and settles the
 * error words. The text lives in the view alone, so text() must be read again after each change. A
 * lone prefix from the predefinition counts as nothing typed.
 */
#include "kits/smart-fields/form/text/TextFieldModule.h"

#include "platform/core/Overloaded.h"

#include <QScopedValueRollback>
#include <utility>
#include <variant>

namespace parvelo::fields {

namespace {

int lengthOf(const QString& text)
{
    return static_cast<int>(text.size());
}

QString replaced(QString text, ui::TextRange range, const QString& replacement)
{
    return text.replace(range.location, range.length, replacement);
}

} // namespace

TextFieldModule::TextFieldModule(Collaborators collaborators, const SFTextInputViewConfiguration& configuration)
    : m_context(std::move(collaborators))
    , m_view(new SFTextInputView(configuration.style))
{
    m_view->configure(configuration);
    if (m_context.inputDataSource) {
        m_view->setUserInteractionType(SFTextInputView::UserInteraction::TextFieldDisabled{});
    }
    m_context.suggestCoordinator->output = this;
}

TextFieldModule::~TextFieldModule()
{
    // The coordinator is shared and may outlive the module, so its back pointer is cleared here.
    m_context.suggestCoordinator->output = nullptr;
}

void TextFieldModule::connectView()
{
    SFTextInputViewDelegate* delegate = this;
    // The pointer shares ownership with the module but points at its delegate base. That base is
    // private, so the conversion has to happen inside the class. shared_from_this() throws while
    // no shared_ptr holds the module, which is why the constructor cannot do this.
    m_view->setDelegate(std::shared_ptr<SFTextInputViewDelegate>(shared_from_this(), delegate));
}

KeyboardAvoidingContainer* TextFieldModule::hintView() const
{
    return m_context.hintProvider ? m_context.hintProvider->hintView() : nullptr;
}

void TextFieldModule::setAnyValue(const std::any& value)
{
    if (!value.has_value()) {
        clearValue();
        return;
    }
    const std::optional<QString> valueText = textOfValue(value);
    // A value of another type is ignored and leaves the field as it was.
    if (!valueText) {
        return;
    }
    if (isPrefix(*valueText)) {
        showPrefix();
        return;
    }
    const Refusal refusal = setFormattedText(*valueText);
    // A formatter may alter or refuse the text, so the model is read back from what is shown.
    // Without one the given value is stored directly and need not survive a trip through text.
    if (m_context.formatter) {
        takeModelFromText(refusal);
    } else {
        setModel(value);
    }
    finishTextUpdate(refusal);
}

bool TextFieldModule::validate()
{
    // The error state can end the editing, which calls sfTextInputViewDidBecomeInactive() while
    // this method still runs. The flag keeps that call from validating again.
    const QScopedValueRollback validating(m_isValidating, true);
    const ValidationResult failure = validateModel();
    if (failure) {
        showValidationError(wordsForFailure(failure->message));
        m_view->showState(TextSmartFieldViewState::error);
    } else {
        hideValidationError();
        m_view->showState(m_isDisabled ? TextSmartFieldViewState::disabled : TextSmartFieldViewState::normal);
    }
    m_isValid = !failure;
    return !failure;
}

bool TextFieldModule::isComplete() const
{
    return !validateModel();
}

bool TextFieldModule::deactivate()
{
    return m_view->resignFirstResponder();
}

bool TextFieldModule::isActive() const
{
    return m_view->isFirstResponder();
}

void TextFieldModule::setDisabled(bool disabled)
{
    m_isDisabled = disabled;
    m_view->showState(disabled ? TextSmartFieldViewState::disabled : TextSmartFieldViewState::normal);
}

void TextFieldModule::apply(const SFTextInputViewStyle& style)
{
    m_view->apply(style);
}

int TextFieldModule::focusHeight() const
{
    return m_view->parentWidget() ? m_view->height() + visibleHintHeight(hintView(), m_view->width()) : 0;
}

bool TextFieldModule::textViewShouldChangeText(ui::TextRange range, const QString& replacement)
{
    const Refusal refusal = applyFormattedEdit(range, replacement);
    takeModelFromText(refusal);
    finishTextUpdate(refusal);
    m_context.suggestCoordinator->setCurrentData(text(), true);
    report(&Delegate::smartFieldModuleDidChangeValue);
    // The edit has already been put into the view, so the answer is false; otherwise the view
    // would apply it a second time.
    return false;
}

const QString& TextFieldModule::text() const
{
    return m_view->textView().text();
}

bool TextFieldModule::isUnfinished() const
{
    return !text().isEmpty() && !isPrefix(text()) && !anyValue().has_value();
}

bool TextFieldModule::isLeftWrong() const
{
    const bool isTyped = !text().isEmpty() && !isPrefix(text());
    return isTyped && (!anyValue().has_value() || validateModel().has_value());
}

ValidationResult TextFieldModule::wholeValueFailure() const
{
    // Only a field with an incompleteMessage shows a broken rule while typing; others wait for
    // validate().
    return m_context.incompleteMessage && anyValue().has_value() ? validateModel() : ValidationResult();
}

std::optional<QString> TextFieldModule::wordsForFailure(const std::optional<QString>& message) const
{
    if (message || !isUnfinished()) {
        return message;
    }
    // Words from the validation win. Failing those, the formatter's reason is preferred, and a
    // refusal without words falls back to incompleteMessage. An empty field, or one with a value,
    // gets no substitute.
    return m_refusalMessage ? m_refusalMessage : m_context.incompleteMessage;
}

bool TextFieldModule::isPrefix(const QString& text) const
{
    return m_context.predefinition && text == m_context.predefinition->predefinedText();
}

void TextFieldModule::showPrefix()
{
    // The predefinition must exist here: callers check it themselves or through isPrefix(), which
    // is false without one.
    m_view->textView().setText(m_context.predefinition->predefinedText());
    takeModelFromText();
}

void TextFieldModule::clearValue()
{
    if (m_context.predefinition) {
        // The formatter would put the prefix back; and an empty field that failed validation must stay in error.
        const TextSmartFieldViewState state = m_view->state();
        m_view->textView().setText({});
        m_view->setState(state);
    } else {
        setFormattedText({});
    }
    setModel({});
    finishTextUpdate();
}

TextFieldModule::Refusal TextFieldModule::setFormattedText(const QString& newText)
{
    if (m_context.formatter) {
        // This kind of formatter handles single edits, so a whole text goes through its mask
        // instead. The other kinds get an edit that replaces everything, for example the range {0,
        // 5} when five characters are shown.
        if (const auto* role = std::get_if<FormatterContext::TextInputFormatter>(&m_context.formatter->role)) {
            m_view->textView().setText(role->formatter->maskedString(newText));
            return {};
        }
    }
    return applyFormattedEdit({0, lengthOf(text())}, newText);
}

TextFieldModule::Refusal TextFieldModule::applyFormattedEdit(ui::TextRange range, const QString& replacement)
{
    if (!m_context.formatter) {
        applyEdit(range, replacement);
        return {};
    }
    const auto formatWholeText = [&](const FormatterContext::TextFormatter& role) {
        return applyTextFormatter(*role.formatter, replaced(text(), range, replacement));
    };
    const auto formatEdit = [&](const auto& role) {
        applyTextInputFormatter(*role.formatter, range, replacement);
        return Refusal();
    };
    // Only a TextFormatter sees the whole text as it would be after the edit, and only it can
    // refuse. The generic lambda takes the other roles, which get the range and the replacement.
    return std::visit(Overloaded{formatWholeText, formatEdit}, m_context.formatter->role);
}

TextFieldModule::Refusal TextFieldModule::applyTextFormatter(ITextFormatter& formatter, const QString& newText)
{
    const TextFormattingResult result = formatter.format(newText);
    m_view->textView().setText(result.formattedData);
    // The formatted text is shown even when refused. A refusal without a message still counts, as
    // the outer optional is set, and so empties the model.
    return result.isInterrupted ? Refusal(ValidationFailure{result.errorMessage}) : Refusal();
}

void TextFieldModule::applyTextInputFormatter(ITextInputFormatter& formatter, ui::TextRange range,
                                              const QString& replacement)
{
    // True means that the formatter leaves the edit to be applied here.
    if (formatter.textInput(m_view->textView(), range, replacement)) {
        applyEdit(range, replacement);
    }
}

void TextFieldModule::applyEdit(ui::TextRange range, const QString& replacement)
{
    // The caret is placed by its distance from the end. Replacing "23" in "12345" with "9" leaves
    // a tail of 2; the text becomes "1945" and the caret goes to 4 - 2 = 2, right after the "9".
    const int tailLength = lengthOf(text()) - range.end();
    m_view->textView().setText(replaced(text(), range, replacement));
    m_view->textView().setCaretPosition(lengthOf(text()) - tailLength);
}

void TextFieldModule::takeModelFromText(const Refusal& refusal)
{
    if (refusal) {
        setModel({});
    } else {
        setModelFromText(text());
    }
}

void TextFieldModule::finishTextUpdate(const Refusal& refusal)
{
    report(&Delegate::smartFieldModuleDidChangeText, QString(text()));
    // Old words go first, so that a refusal or a failed rule of the new text can put its own in
    // their place.
    hideValidationError();
    m_refusalMessage = refusal ? refusal->message : std::nullopt;
    if (refusal) {
        showValidationError(refusal->message);
    } else if (const ValidationResult failure = wholeValueFailure()) {
        showValidationError(failure->message);
    }
}

void TextFieldModule::showValidationError(const std::optional<QString>& message)
{
    if (!message) {
        return;
    }
    m_needToShowError = true;
    m_view->setErrorMessage(message);
    if (KeyboardAvoidingContainer* hint = hintView()) {
        hint->showError(*message);
        m_hintHasWords = true;
        // The words stay under a field that is not edited, as its red title does.
        if (!isActive()) {
            report(&Delegate::smartFieldModuleShowAttachedView, hint, false);
        }
    }
}

void TextFieldModule::hideValidationError()
{
    m_needToShowError = false;
    m_view->setErrorMessage(std::nullopt);
    if (KeyboardAvoidingContainer* hint = hintView()) {
        hint->hideError();
        // The flag is cleared in any case, but the hint is taken away only if it held words and
        // the field is not being edited.
        if (std::exchange(m_hintHasWords, false) && !isActive()) {
            report(&Delegate::smartFieldModuleHideAttachedView, hint, false);
        }
    }
}

} // namespace parvelo::fields
