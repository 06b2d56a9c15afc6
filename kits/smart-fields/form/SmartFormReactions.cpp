#include "kits/smart-fields/form/SmartForm.h"
#include "kits/smart-fields/form/covering/ContainerCovering.h"
#include "kits/smart-fields/form/floating/AttachedView.h"
#include "kits/smart-fields/form/hint/KeyboardAvoidingContainer.h"
#include "platform/ui/text/Responder.h"

#include <QPointer>
#include <algorithm>
#include <utility>

namespace parvelo::fields {

namespace {

/// Kept free between the edited field and the next button.
constexpr int gapAboveNextButton = 8;

} // namespace

void SmartForm::smartFieldModuleWillBecomeActive(ISmartFieldModule& module,
                                                 std::optional<SFUserInputSource> inputSource)
{
    if (const auto delegate = m_setup.delegate.lock()) {
        delegate->smartFormModuleWillBecomeActive(module, *this);
    }
    if (m_nextButton.isAboveInput() && inputSource == SFUserInputSource::systemKeyboard()) {
        m_nextButton.restore(false);
    }
    refreshNextButtonTitle(module);
    if (m_scrollDelegate) {
        const int inset = FloatingNextButton::margin + m_nextButton.height() + gapAboveNextButton;
        m_scrollDelegate->focusField(module, *this, inputSource, inset);
    }
    coverFor(module);
}

void SmartForm::smartFieldModuleDidChangeBounds(ISmartFieldModule&)
{
    if (m_scrollDelegate) {
        m_scrollDelegate->restoreExpandedContextFixation();
    }
}

void SmartForm::smartFieldModuleDidBecomeActive(ISmartFieldModule& module)
{
    refreshNextButtonTitle(module);
    m_isActive = true;
    for (const auto& other : allModules()) {
        if (other->view() != module.view() && other->view()->isFirstResponder()) {
            other->view()->resignFirstResponder();
        }
    }
}

void SmartForm::smartFieldModuleDidBecomeInactive(ISmartFieldModule& module)
{
    if (const auto delegate = m_setup.delegate.lock()) {
        delegate->smartFormModuleDidBecomeInactive(module, *this);
    }
    if (m_nextButton.isAboveInput() && m_suggsetModule.lock().get() == &module) {
        m_nextButton.restore(true);
    }
    uncoverFor(module);
}

void SmartForm::smartFieldModuleDidChangeText(ISmartFieldModule& module, const QString& text)
{
    if (const auto delegate = m_setup.delegate.lock()) {
        delegate->smartFormModuleDidChangeText(module, text, updateCompletion(module));
    }
}

void SmartForm::smartFieldModuleDidChangeValue(ISmartFieldModule& module)
{
    if (const auto delegate = m_setup.delegate.lock()) {
        delegate->smartFormModuleDidChangeValue(module, updateCompletion(module));
    }
}

void SmartForm::smartFieldModuleDidRequestNext(ISmartFieldModule&)
{
    performNextAction();
}

/// Return moves on as the next button does, but from the last field, or once all are filled in, it works the screen's
/// main button. When that refuses the form, the customer goes on typing where something is missing.
///
/// The field's suggestions may cover that button and the text near it that says what sending means: a Return that
/// would send while they are shown only takes them away, so that the customer sees the screen before the next one. A
/// form that cannot be sent goes on to the button all the same, which names what is wrong at this first Return.
void SmartForm::smartFieldModuleDidPressReturn(ISmartFieldModule& module)
{
    const auto screen = containerViewController();
    if (!screen || !screen->defaultControl() || !(isLastInput(module) || isComplete())) {
        performNextAction();
        return;
    }
    if (module.closeSuggests() && isComplete()) {
        return;
    }
    const QPointer self(this);
    if (screen->activateDefaultControl() && self && !isComplete() && !ui::firstResponderIn(screen->view())) {
        beginEditing();
    }
}

void SmartForm::smartFieldModuleDidChangeSuggestsVisibility(ISmartFieldModule& module, bool isShown,
                                                            std::optional<SFUserInputSource>, bool force)
{
    if (isShown) {
        m_suggestingModule = module.weak_from_this();
    } else if (m_suggestingModule.lock().get() == &module) {
        m_suggestingModule.reset();
    }
    if (module.isActive()) {
        refreshNextButtonTitle(module);
    }
    // A field that is left takes its list away only afterwards; scrolling must not stay locked because of that.
    const bool isExpanded = m_expandedModule.lock().get() == &module;
    if (!m_scrollDelegate || !(module.view()->isFirstResponder() || force || isExpanded)) {
        return;
    }
    m_expandedModule = isShown ? module.weak_from_this() : std::weak_ptr<ISmartFieldModule>();
    m_scrollDelegate->setExpandedContext(isShown, module, *this);
}

/// A hint under a field gets room of its own as it is placed, and keeps it until it has faded out. A list that reaches
/// the container's bottom gets none: it stands over what follows for as long as the customer picks from it.
void SmartForm::smartFieldModuleShowAttachedView(ISmartFieldModule& module, ui::View* view, bool stretchesToBottom)
{
    ui::View* container = containerView();
    if (container && view && stretchesToBottom) {
        attachView(*view, *module.view(), *container, stretchesToBottom);
    } else if (container && view) {
        if (std::ranges::none_of(m_hints, [view](const PlacedHint& placed) { return placed.hint == view; })) {
            m_hints.append({view, module.view()});
        }
        attachView(*view, *module.view(), *container, stretchesToBottom,
                   ifAlive(m_lifetime, [this] { makeRoomForHints(); }));
    }
    nextButton().raise();
    if (auto* avoidingView = dynamic_cast<KeyboardAvoidingContainer*>(view)) {
        avoidingView->setAdditionalBottomInset(m_nextButton.height() + FloatingNextButton::margin);
        avoidingView->setKeyboardFrame(m_keyboardFrame);
    }
}

void SmartForm::smartFieldModuleHideAttachedView(ISmartFieldModule&, ui::View* view, bool stretchesToBottom)
{
    if (!view) {
        return;
    }
    if (stretchesToBottom) {
        detachView(*view);
        return;
    }
    const auto forget = ifAlive(m_lifetime, [this, hint = QPointer(view)] {
        m_hints.removeIf([&hint](const PlacedHint& placed) { return !placed.hint || placed.hint == hint; });
        makeRoomForHints();
        // A hint taken away while it was dimmed for another field must not come back dimmed.
        for (const QWidget* initiator : std::as_const(m_coveringInitiators)) {
            if (hint) {
                uncover(*initiator, *hint, false);
            }
        }
    });
    if (view->parentWidget()) {
        detachView(*view, forget);
    } else {
        forget();
    }
}

void SmartForm::smartFieldModuleDidShowStaticSuggests(ISmartFieldModule& module, std::optional<int> height)
{
    m_suggsetModule = module.weak_from_this();
    refreshNextButtonTitle(module);
    m_nextButton.floatAboveInput(height.value_or(0));
}

void SmartForm::smartFieldModuleDidPresentInputController(ISmartFieldModule&,
                                                          const std::shared_ptr<ui::ViewController>& controller)
{
    m_activeInputController = controller;
}

bool SmartForm::isCoveringSuitable() const
{
    const auto count = allModules().size();
    return count > 1 || (count == 1 && m_setup.isSingleFieldCoveringSuitable);
}

void SmartForm::coverFor(ISmartFieldModule& module)
{
    ui::View* root = containerView();
    if (!root || !isCoveringSuitable() || m_coveringInitiators.contains(module.view())) {
        return;
    }
    CoverOptions options{
        .animated = !m_isActive && m_coveringInitiators.isEmpty(),
        .color = m_style.coverViewBackgroundColor.withAlpha(m_style.coverViewAlpha),
        .handler = ifAlive(m_lifetime, ifAlive(module.weak_from_this(), [this, &module] { coverTapped(module); })),
    };
    if (const auto inputController = m_activeInputController.lock()) {
        options.uncoverableViews.append(inputController->view());
    }
    // The screen's main button sends the form at the first press, also while a field is edited.
    if (const auto screen = containerViewController(); screen && screen->defaultControl()) {
        options.uncoverableViews.append(screen->defaultControl());
    }
    // The words under another field are dimmed with it.
    for (const auto& [hint, field] : std::as_const(m_hints)) {
        if (field != module.view()) {
            options.coveredViews.append(hint.data());
        }
    }
    cover(*module.view(), *root, options);
    m_coveringInitiators.insert(module.view());
}

void SmartForm::uncoverFor(const ISmartFieldModule& module)
{
    ui::View* root = containerView();
    if (m_coveringInitiators.remove(module.view()) && root) {
        uncover(*module.view(), *root, !m_isActive);
    }
}

void SmartForm::coverTapped(ISmartFieldModule& module)
{
    if (!std::exchange(m_isActive, false)) {
        return;
    }
    if (m_scrollDelegate) {
        m_scrollDelegate->endUserInput();
    }
    module.view()->resignFirstResponder();
}

} // namespace parvelo::fields
