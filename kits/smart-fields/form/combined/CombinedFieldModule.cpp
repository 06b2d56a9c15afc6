/*
 * Makes several inner text modules act as one field towards the form. Reports from the inner
 * modules arrive here and are passed on under the inner module's name, restated as the row's own,
 * or kept for the input view. The input view reports back when the row opens and closes, and those
 * calls become the row's activity reports. The hint, the error words and the collapsed view's
 * state are kept in step by setErrorMessage() and showRestingState(). connectParts() has to follow
 * construction, as it sets up both paths of reports.
 */
#include "kits/smart-fields/form/combined/CombinedFieldModule.h"

#include <algorithm>
#include <utility>

namespace parvelo::fields {

namespace {

constexpr Seconds expansionDuration{0.3};

} // namespace

CombinedFieldModule::CombinedFieldModule(InnerModules modules, std::shared_ptr<IHintProvider> hintProvider,
                                         const QString& title)
    : m_modules(std::move(modules))
    , m_hintProvider(std::move(hintProvider))
    , m_inputView(new SFCombinedFieldInputView({SFTextInputViewStyle::default_(), {expansionDuration}}))
{
    QList<FieldView*> views;
    for (const auto& module : m_modules) {
        views.append(module->view());
    }
    m_inputView->setCombinedViews(views);
    m_inputView->configure({.title = title});
}

void CombinedFieldModule::connectParts()
{
    // Both delegate bases are private, so the conversion to them has to happen inside the class.
    // The aliasing shared_ptr pairs the converted pointer with the module's own ownership, which
    // shared_from_this() can give only once a shared_ptr holds the module.
    SmartFieldModuleDelegate* moduleDelegate = this;
    SFCombinedFieldInputViewDelegate* viewDelegate = this;
    for (const auto& module : m_modules) {
        module->setDelegate(std::shared_ptr<SmartFieldModuleDelegate>(shared_from_this(), moduleDelegate));
    }
    m_inputView->setDelegate(std::shared_ptr<SFCombinedFieldInputViewDelegate>(shared_from_this(), viewDelegate));
    // Calls the pure virtual displayText(), so it can't run in the constructor, where the derived
    // part doesn't exist yet.
    updateInactiveViewText();
}

KeyboardAvoidingContainer* CombinedFieldModule::hintView() const
{
    return m_hintProvider ? m_hintProvider->hintView() : nullptr;
}

void CombinedFieldModule::setContainerProvider(std::weak_ptr<ISmartFieldModuleContainerProvider> provider)
{
    for (const auto& module : m_modules) {
        module->setContainerProvider(provider);
    }
    // Moved only after the loop, because each inner module is given a copy first.
    ReportingFieldModule::setContainerProvider(std::move(provider));
}

bool CombinedFieldModule::deactivate()
{
    return m_inputView->resignFirstResponder();
}

bool CombinedFieldModule::isActive() const
{
    return m_inputView->isFirstResponder();
}

bool CombinedFieldModule::closeSuggests()
{
    return std::ranges::any_of(m_modules, &TextFieldModule::closeSuggests);
}

void CombinedFieldModule::setDisabled(bool disabled)
{
    // A focused row is closed before it is disabled. The flag has to be set before
    // showRestingState(), which reads it to choose between the disabled and the normal look.
    if (disabled && isActive()) {
        deactivate();
    }
    m_isDisabled = disabled;
    showRestingState();
}

void CombinedFieldModule::apply(const SFTextInputViewStyle& style)
{
    for (const auto& module : m_modules) {
        module->apply(style);
    }
}

int CombinedFieldModule::focusHeight() const
{
    // Measures the fully open row, not the current animated height, so the answer is already right
    // while the row is still opening. With three inner fields of 56 and a visible hint of 20 it is
    // 188; without a parent widget it is 0.
    const QSize size = m_inputView->expandedContentSize();
    return m_inputView->parentWidget() ? size.height() + visibleHintHeight(hintView(), size.width()) : 0;
}

std::optional<int> CombinedFieldModule::currentStep() const
{
    return m_inputView->currentStep();
}

int CombinedFieldModule::stepsCount() const
{
    return m_inputView->stepsCount();
}

bool CombinedFieldModule::stepForward()
{
    return m_inputView->stepForward();
}

void CombinedFieldModule::updateInactiveViewText()
{
    m_inputView->inactiveView().textView().setText(displayText());
}

bool CombinedFieldModule::validateModules()
{
    bool areValid = true;
    for (const auto& module : m_modules) {
        // validate() stands left of && so that it runs for every module. The other way round, the
        // fields after the first invalid one would not be checked or marked.
        areValid = module->validate() && areValid;
    }
    if (!areValid) {
        m_inputView->inactiveView().showState(TextSmartFieldViewState::error);
    }
    return areValid;
}

bool CombinedFieldModule::applyValidationResult(const ValidationResult& failure)
{
    // An empty result means valid: it clears the words and the error look. A failure without a
    // message marks the row but leaves the present words alone.
    if (!failure) {
        setErrorMessage(std::nullopt);
        showRestingState();
        return true;
    }
    if (failure->message) {
        setErrorMessage(failure->message);
    }
    m_inputView->inactiveView().showState(TextSmartFieldViewState::error);
    return false;
}

void CombinedFieldModule::showRestingState()
{
    m_inputView->inactiveView().showState(m_isDisabled ? TextSmartFieldViewState::disabled
                                                       : TextSmartFieldViewState::normal);
}

/// The row's words stay under it once it is left, as its red title does, until they are taken back.
void CombinedFieldModule::setErrorMessage(const std::optional<QString>& message)
{
    KeyboardAvoidingContainer* hint = hintView();
    // The old flag is needed below to tell a hint that has just lost its words from one that had
    // none.
    const bool hadWords = std::exchange(m_hintHasWords, hint && message);
    if (hint && message) {
        hint->showError(*message);
    } else if (hint) {
        hint->hideError();
    }
    // While the row is active its hint is already attached, so only the text changes. At rest the
    // hint is attached just for the words: a first message shows it, clearing the message hides
    // it, and clearing again does nothing.
    if (hint && !isActive() && m_hintHasWords) {
        smartFieldModuleShowAttachedView(*this, hint, false);
    } else if (hint && !isActive() && hadWords) {
        smartFieldModuleHideAttachedView(*this, hint, false);
    }
    m_inputView->inactiveView().setErrorMessage(message);
    for (const auto& module : m_modules) {
        module->setNeedToShowError(message.has_value());
    }
}

/// Suggestions open right under their inner field; hints stand under the whole row.
ISmartFieldModule& CombinedFieldModule::anchorFor(ISmartFieldModule& module, bool stretchesToBottom)
{
    return stretchesToBottom ? module : *this;
}

void CombinedFieldModule::smartFieldModuleWillBecomeActive(ISmartFieldModule& module, std::optional<SFUserInputSource>)
{
    // Not passed on directly. The view opens the row if it is closed and reports that through
    // combinedFieldInputViewWillBecomeActive(), so moving between inner fields of an open row does
    // not announce the row again.
    m_inputView->fieldDidBecomeActive(*module.view());
}

void CombinedFieldModule::smartFieldModuleDidChangeBounds(ISmartFieldModule& module)
{
    relay(&Delegate::smartFieldModuleDidChangeBounds, module);
}

void CombinedFieldModule::smartFieldModuleDidBecomeActive(ISmartFieldModule&)
{
    // Sent as the row's own report whenever an inner field becomes active, and once more when the
    // opening animation ends with the row still open.
    report(&Delegate::smartFieldModuleDidBecomeActive);
}

void CombinedFieldModule::smartFieldModuleDidBecomeInactive(ISmartFieldModule& module)
{
    // Only the first field shares its place with the collapsed view, so only its leaving lowers
    // that title. front() is valid here because the caller is itself one of the modules.
    if (&module == m_modules.front().get()) {
        m_inputView->inactiveView().setTitleState(SFTextInputView::TitleState::normal);
    }
}

void CombinedFieldModule::smartFieldModuleDidEndEditing(ISmartFieldModule& module)
{
    // The view decides whether the row closes: it does so once no inner field is active.
    m_inputView->fieldDidBecomeInactive(*module.view());
}

void CombinedFieldModule::smartFieldModuleDidChangeText(ISmartFieldModule& module, const QString& text)
{
    // Any edit withdraws the error words. This comes before the relay, so that words the form sets
    // in answer to the new text are not wiped.
    setErrorMessage(std::nullopt);
    relay(&Delegate::smartFieldModuleDidChangeText, module, text);
}

void CombinedFieldModule::smartFieldModuleDidChangeValue(ISmartFieldModule& module)
{
    relay(&Delegate::smartFieldModuleDidChangeValue, module);
}

void CombinedFieldModule::smartFieldModuleDidRequestNext(ISmartFieldModule& module)
{
    relay(&Delegate::smartFieldModuleDidRequestNext, module);
}

/// The form judges the row as a whole.
void CombinedFieldModule::smartFieldModuleDidPressReturn(ISmartFieldModule&)
{
    report(&Delegate::smartFieldModuleDidPressReturn);
}

void CombinedFieldModule::smartFieldModuleDidChangeSuggestsVisibility(ISmartFieldModule& module, bool isShown,
                                                                      std::optional<SFUserInputSource> inputSource,
                                                                      bool force)
{
    // Forced changes stop here, so the form only ever receives force as false from this row.
    if (!force) {
        relay(&Delegate::smartFieldModuleDidChangeSuggestsVisibility, module, isShown, inputSource, force);
    }
}

void CombinedFieldModule::smartFieldModuleShowAttachedView(ISmartFieldModule& module, ui::View* view,
                                                           bool stretchesToBottom)
{
    // The check lets callers pass hintView() as it is, since a row without a hint gives null.
    if (view) {
        relay(&Delegate::smartFieldModuleShowAttachedView, anchorFor(module, stretchesToBottom), view,
              stretchesToBottom);
    }
}

void CombinedFieldModule::smartFieldModuleHideAttachedView(ISmartFieldModule& module, ui::View* view,
                                                           bool stretchesToBottom)
{
    if (view) {
        relay(&Delegate::smartFieldModuleHideAttachedView, anchorFor(module, stretchesToBottom), view,
              stretchesToBottom);
    }
}

void CombinedFieldModule::combinedFieldInputViewWillBecomeActive()
{
    // The row names the system keyboard as its source, whatever source the inner module gave.
    report(&Delegate::smartFieldModuleWillBecomeActive, SFUserInputSource::systemKeyboard());
    smartFieldModuleShowAttachedView(*this, hintView(), false);
}

void CombinedFieldModule::combinedFieldInputViewDidBecomeActive()
{
    report(&Delegate::smartFieldModuleDidBecomeActive);
}

void CombinedFieldModule::combinedFieldInputViewWillResignActive()
{
    // The view calls this before it starts to collapse, so the collapsed view has the current text
    // by the time it comes into sight.
    updateInactiveViewText();
    if (displayText().isEmpty()) {
        // An emptied text does not lower the title by itself.
        m_inputView->inactiveView().setTitleState(SFTextInputView::TitleState::normal);
    }
    // A hint with error words stays attached after the row is left; setErrorMessage() detaches it
    // when the words are cleared at rest.
    if (!m_hintHasWords) {
        smartFieldModuleHideAttachedView(*this, hintView(), false);
    }
    report(&Delegate::smartFieldModuleDidBecomeInactive);
}

void CombinedFieldModule::combinedFieldInputViewDidResignActive()
{
    // Follows the end of the collapse animation, whereas the report of becoming inactive is sent
    // before it starts.
    report(&Delegate::smartFieldModuleDidEndEditing);
}

} // namespace parvelo::fields
