/*
 * Follows the editing of a field from focus to leaving, and takes in values from suggestions and
 * pickers. On focus the hint is attached, suggestions are reloaded, a picker is opened if there is
 * one, and an empty field gets its prefix. On leaving, a wrong text is validated first; then the
 * list and picker are closed and a lone prefix is removed. Picked values enter through
 * setAnyValue(), except a vehicle mark that only changes the text. Delegates are told step by
 * step, so the order of the reports matters.
 */
#include "kits/smart-fields/form/contract/FormTiming.h"
#include "kits/smart-fields/form/text/TextFieldModule.h"
#include "kits/smart-fields/suggestions/vehicles/VehicleMarkSuggestData.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/animation/Animation.h"

#include <QScopedValueRollback>

namespace parvelo::fields {

bool TextFieldModule::textViewShouldBeginEditing()
{
    report(&Delegate::smartFieldModuleShowAttachedView, hintView(), false);
    report(&Delegate::smartFieldModuleWillBecomeActive, userInputSource());
    return true;
}

void TextFieldModule::sfTextInputViewDidBecomeActive()
{
    const auto& inputDataSource = m_context.inputDataSource;
    if (inputDataSource && inputDataSource->container) {
        report(&Delegate::smartFieldModuleDidPresentInputController, inputDataSource->container);
    }
    m_context.suggestCoordinator->reloadSuggests(text());
    if (inputDataSource) {
        // The picker may answer after the module is gone, so the callback holds it weakly and then
        // does nothing.
        presentInputDataSource(ifAlive(weak_from_this(), [this](const std::any& value) { completeWith(value); }));
        report(&Delegate::smartFieldModuleDidShowStaticSuggests, inputDataSource->customInputHeight());
    }
    if (m_context.predefinition && text().isEmpty()) {
        showPrefix();
    } else if (m_context.predefinition) {
        // Formatting the text afresh would lose a number that is only partly typed; what is wrong with it stays in
        // sight until it is changed.
        report(&Delegate::smartFieldModuleDidChangeText, QString(text()));
    }
    report(&Delegate::smartFieldModuleDidBecomeActive);
}

/// A wrong text left behind is judged at once, so that the field shows in red with its words as soon as the customer
/// moves on, whether to another field or to the screen's button. Its error state ends the editing, which comes back
/// here.
void TextFieldModule::sfTextInputViewDidBecomeInactive()
{
    // When validation fails, its error state ends the editing and the nested call, made with
    // m_isValidating set, does the steps below. Returning here keeps them from running twice. A
    // text without a value may still pass validation, and then the steps run in this call.
    if (!m_isValidating && isLeftWrong() && !validate()) {
        return;
    }
    report(&Delegate::smartFieldModuleDidBecomeInactive);
    if (!m_hintHasWords) {
        report(&Delegate::smartFieldModuleHideAttachedView, hintView(), false);
    }
    m_context.suggestCoordinator->hideSuggests();
    if (m_context.inputDataSource) {
        m_context.inputDataSource->dismiss();
    }
    // A prefix the customer added nothing to is not an answer, so the field goes back to empty
    // before the end of editing is reported.
    if (m_context.predefinition && (text().isEmpty() || isPrefix(text()))) {
        clearValue();
    }
    report(&Delegate::smartFieldModuleDidEndEditing);
}

void TextFieldModule::sfTextInputViewDidChangeBounds()
{
    report(&Delegate::smartFieldModuleDidChangeBounds);
}

void TextFieldModule::didTapOnClearButton()
{
    if (m_context.predefinition) {
        // The field is still in use, so the prefix stays and only the value is dropped;
        // clearValue() would take the prefix away too.
        m_view->textView().setText(m_context.predefinition->predefinedText());
        setModel({});
        finishTextUpdate();
    } else {
        clearValue();
    }
    m_context.suggestCoordinator->setCurrentData(std::nullopt, false);
    report(&Delegate::smartFieldModuleDidChangeValue);
}

bool TextFieldModule::sfTextInputViewDidPressReturn()
{
    const auto& suggestions = m_context.suggestCoordinator;
    // A highlighted suggestion goes before a completing one, and the second is tried only if the
    // first picks nothing. Either one uses up the key, so the form does not also move on.
    if (suggestions->pickHighlightedSuggest() || suggestions->pickCompletingSuggest()) {
        return true;
    }
    if (!hasDelegate()) {
        return false;
    }
    // A text that makes no value, or a wrong one, is not left behind by the keyboard without a word; the editing
    // goes on.
    if (m_context.incompleteMessage && isUnfinished()) {
        showValidationError(wordsForFailure(std::nullopt));
        return true;
    }
    if (const ValidationResult failure = wholeValueFailure()) {
        showValidationError(failure->message);
        return true;
    }
    report(&Delegate::smartFieldModuleDidPressReturn);
    return true;
}

bool TextFieldModule::closeSuggests()
{
    return m_context.suggestCoordinator->closeSuggests();
}

bool TextFieldModule::sfTextInputViewDidPressVerticalArrow(bool down)
{
    return m_context.suggestCoordinator->moveSuggestHighlight(down ? 1 : -1);
}

bool TextFieldModule::sfTextInputViewDidPressEscape()
{
    return closeSuggests();
}

void TextFieldModule::showSuggestController(const std::shared_ptr<ui::ViewController>& controller)
{
    // A list that arrives after the field was left, or while it shows an error, is not attached.
    if (m_needToShowError || !isActive()) {
        return;
    }
    const auto provider = containerProvider();
    // The controller joins its container before its view is attached. Without a container the view
    // is still shown.
    if (const auto container = provider ? provider->containerViewController() : nullptr) {
        container->addChild(controller);
    }
    report(&Delegate::smartFieldModuleShowAttachedView, controller->view(), true);
    report(&Delegate::smartFieldModuleDidChangeSuggestsVisibility, true, userInputSource(), false);
}

void TextFieldModule::hideSuggestController(const std::shared_ptr<ui::ViewController>& controller,
                                            const std::optional<AnySuggest>& selectedSuggest)
{
    report(&Delegate::smartFieldModuleDidChangeSuggestsVisibility, false, userInputSource(), false);
    // Showing the list again supersedes the fade, which then does not finish.
    const auto remove = ifAlive(controller, [list = controller.get()](bool finished) {
        if (finished) {
            list->removeFromParent();
        }
    });
    ui::animateAlpha(controller->view(), 0, {attachedViewFadeDuration}, remove);
    // A closed list without a choice leaves the value alone.
    if (selectedSuggest) {
        setAnyValue(selectedSuggest->data);
        report(&Delegate::smartFieldModuleDidChangeValue);
    }
}

void TextFieldModule::didSelectSuggest(const AnySuggest& suggest, SuggestType suggestType)
{
    // The reports below run outside code that may release the last reference to the module; this
    // one keeps it alive until the end.
    const auto self = shared_from_this();
    switch (suggestType) {
    case SuggestType::default_: applyFinalSuggest(suggest); break;
    case SuggestType::vehicleMark: applyVehicleMarkSuggest(suggest); break;
    case SuggestType::address:
        // An address sets the value but does not ask for the next field, so the customer can go on
        // refining it. The coordinator gets the text as formatted.
        setAnyValue(suggest.data);
        m_context.suggestCoordinator->setCurrentData(text(), false);
        report(&Delegate::smartFieldModuleDidChangeValue);
        break;
    }
}

SFUserInputSource TextFieldModule::userInputSource() const
{
    if (!m_context.inputDataSource) {
        return SFUserInputSource::systemKeyboard();
    }
    // A picker that gives no height counts as 0.
    return SFUserInputSource::custom(m_context.inputDataSource->customInputHeight().value_or(0));
}

void TextFieldModule::completeWith(const std::any& value)
{
    setAnyValue(value);
    report(&Delegate::smartFieldModuleDidChangeValue);
    report(&Delegate::smartFieldModuleDidRequestNext);
}

void TextFieldModule::applyFinalSuggest(const AnySuggest& suggest)
{
    // Loading stays suspended while the value is set and the next field is requested, so the
    // choice does not start a new search. The earlier setting comes back on exit.
    const QScopedValueRollback suspension(m_context.suggestCoordinator->suggestsLoadingSuspended, true);
    completeWith(suggest.data);
}

void TextFieldModule::applyVehicleMarkSuggest(const AnySuggest& suggest)
{
    // A suggestion that carries other data is ignored.
    const auto* mark = std::any_cast<VehicleMarkSuggestData>(&suggest.userInfo);
    if (!mark) {
        return;
    }
    if (mark->needUpdateModel) {
        applyFinalSuggest(suggest);
        return;
    }
    // Only the text changes here: the model keeps its value, and neither a value change nor the
    // next field is reported.
    finishTextUpdate(setFormattedText(mark->text));
    m_context.suggestCoordinator->setCurrentData(text(), false);
}

} // namespace parvelo::fields
