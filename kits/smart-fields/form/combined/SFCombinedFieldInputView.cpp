/*
 * Shows a row that rests as one collapsed view and opens into a stack of fields. The first field
 * shares a container with the collapsed view, and the others lie below it. m_isExpanded is the
 * state the row is heading for, while m_expansion, from 0 to 1, is how far the animation has come
 * and drives the height and transparency. Focus opens and closes the row, and the delegate is told
 * before each animation starts and again from its completion.
 */
#include "kits/smart-fields/form/combined/SFCombinedFieldInputView.h"

#include "platform/ui/animation/Animation.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <functional>
#include <utility>

namespace parvelo::fields {

namespace {

using Delegate = SFCombinedFieldInputViewDelegate;

const QString expansionKey = QStringLiteral("expansion");

int totalHeight(const QList<FieldView*>& views, int width)
{
    int height = 0;
    for (const FieldView* view : views) {
        height += view->heightForWidth(width);
    }
    return height;
}

} // namespace

SFCombinedFieldInputView::SFCombinedFieldInputView(const SFCombinedFieldInputViewStyle& style)
    : m_animationDuration(style.animation.duration)
    , m_inactiveView(new SFTextInputView(style.inactiveView))
    , m_fadeAnimatedContainer(new SFCombinedFieldSwappableContainerView(*m_inactiveView, this))
{
    // The collapsed view isn't edited itself; its callback opens the row and focuses the first
    // field.
    const auto activate = [this] { becomeFirstResponder(); };
    m_inactiveView->setUserInteractionType(SFTextInputView::UserInteraction::Disabled{activate});
}

void SFCombinedFieldInputView::configure(const SFCombinedFieldInputViewConfiguration& configuration)
{
    m_inactiveView->configure({.baseConfiguration = {.title = configuration.title}});
}

void SFCombinedFieldInputView::setDelegate(std::weak_ptr<SFCombinedFieldInputViewDelegate> delegate)
{
    m_delegate = std::move(delegate);
}

void SFCombinedFieldInputView::setCombinedViews(const QList<FieldView*>& views)
{
    // The former views are detached, not deleted, and made opaque again, since a collapsed row
    // leaves its lower fields transparent.
    for (FieldView* view : combinedViews()) {
        view->setParent(nullptr);
        view->setAlpha(1);
    }
    m_combinedViews = {views.begin(), views.end()};
    m_fadeAnimatedContainer->setSecondView(views.value(0));
    for (FieldView* view : lowerViews()) {
        view->setParent(this);
        // Qt hides a widget when its parent is changed, so it has to be shown again.
        view->show();
    }
    // Gives the new views the transparency and position that fit the present state, even in
    // mid-animation.
    setExpansion(m_expansion);
}

void SFCombinedFieldInputView::fieldDidBecomeActive(const FieldView& view)
{
    m_activeFields.insert(&view);
    // When the row was opened through becomeFirstResponder() it is already marked as expanded, so
    // the delegate doesn't hear of the opening twice.
    if (!m_isExpanded) {
        expand();
    }
    if (combinedViews().value(0) == &view) {
        m_inactiveView->setTitleState(SFTextInputView::TitleState::selected, true);
    }
}

void SFCombinedFieldInputView::fieldDidBecomeInactive(const FieldView& view)
{
    m_activeFields.remove(&view);
    // The row stays open while another field is still registered as active. The second check stops
    // a loop: resignFirstResponder() takes the focus from a field, whose end of editing can lead
    // back here.
    if (m_activeFields.isEmpty() && canResignFirstResponder()) {
        resignFirstResponder();
    }
}

QSize SFCombinedFieldInputView::expandedContentSize() const
{
    return {width(), totalHeight(combinedViews(), width())};
}

bool SFCombinedFieldInputView::isFirstResponder() const
{
    return currentStep().has_value();
}

bool SFCombinedFieldInputView::canBecomeFirstResponder() const
{
    const FieldView* first = combinedViews().value(0);
    return !m_isResigningFirstResponder && first && first->canBecomeFirstResponder();
}

bool SFCombinedFieldInputView::becomeFirstResponder()
{
    expand();
    FieldView* first = combinedViews().value(0);
    return first && first->becomeFirstResponder();
}

bool SFCombinedFieldInputView::canResignFirstResponder() const
{
    // An expanded row can resign even without a focused field, so it can still collapse after its
    // field has lost the focus.
    return !m_isResigningFirstResponder && (isFirstResponder() || m_isExpanded);
}

bool SFCombinedFieldInputView::resignFirstResponder()
{
    // Stays set until the method returns, which blocks both a second resignation and
    // canBecomeFirstResponder() meanwhile.
    const QScopedValueRollback resigning(m_isResigningFirstResponder, true);
    tell(&Delegate::combinedFieldInputViewWillResignActive);
    setExpanded(false, [this] { tell(&Delegate::combinedFieldInputViewDidResignActive); });
    const std::optional<int> step = currentStep();
    // No focused field counts as success, as there is no focus left to give up.
    return !step || combinedViews().at(*step)->resignFirstResponder();
}

std::optional<int> SFCombinedFieldInputView::currentStep() const
{
    const QList<FieldView*> views = combinedViews();
    const auto focused = std::ranges::find_if(views, &FieldView::isFirstResponder);
    return focused == views.end() ? std::nullopt : std::optional(static_cast<int>(focused - views.begin()));
}

int SFCombinedFieldInputView::stepsCount() const
{
    return static_cast<int>(combinedViews().size());
}

bool SFCombinedFieldInputView::stepForward()
{
    // canStepForward() has to be asked first, because currentStep() is empty when no field has the
    // focus.
    return canStepForward() && combinedViews().at(*currentStep() + 1)->becomeFirstResponder();
}

int SFCombinedFieldInputView::heightForWidth(int width) const
{
    // Only the lower fields grow with the animation. With a top of 56 and two lower fields of 56,
    // a share of 0.5 gives 56 + 56 = 112, and a share of 1 gives 168.
    return m_fadeAnimatedContainer->heightForWidth(width) + qRound(m_expansion * totalHeight(lowerViews(), width));
}

void SFCombinedFieldInputView::layoutSubviews()
{
    int top = m_fadeAnimatedContainer->heightForWidth(width());
    m_fadeAnimatedContainer->setGeometry(0, 0, width(), top);
    for (FieldView* view : lowerViews()) {
        // Lower fields get their full height at any share; the row's own height decides how much
        // of them is seen.
        view->setGeometry(0, top, width(), view->heightForWidth(width()));
        top += view->height();
    }
    // Asks for a new layout only while the actual height differs from the wanted one, as it does
    // on animation steps.
    if (heightForWidth(width()) != height()) {
        updateGeometry();
    }
}

QList<FieldView*> SFCombinedFieldInputView::combinedViews() const
{
    QList<FieldView*> views(m_combinedViews.begin(), m_combinedViews.end());
    // Null entries are dropped, so steps and indices count only the views that remain.
    views.removeAll(nullptr);
    return views;
}

QList<FieldView*> SFCombinedFieldInputView::lowerViews() const
{
    return combinedViews().mid(1);
}

void SFCombinedFieldInputView::tell(Report report) const
{
    if (const auto delegate = m_delegate.lock()) {
        std::invoke(report, *delegate);
    }
}

void SFCombinedFieldInputView::expand()
{
    tell(&Delegate::combinedFieldInputViewWillBecomeActive);
    setExpanded(true, [this] {
        // A late report would take the focus from the field that the customer has gone on to.
        if (m_isExpanded) {
            tell(&Delegate::combinedFieldInputViewDidBecomeActive);
        }
    });
}

void SFCombinedFieldInputView::setExpanded(bool isExpanded, std::function<void()> completion)
{
    // Set at once, not at the end, so that calls during the animation see where the row is
    // heading. The animation starts from the current m_expansion, so a row reversed halfway goes
    // back from there without a jump.
    m_isExpanded = isExpanded;
    ui::animateValue(
        this, expansionKey, m_expansion, isExpanded ? 1 : 0, {m_animationDuration},
        [this](double share) { setExpansion(share); }, [completion = std::move(completion)](bool) { completion(); });
}

void SFCombinedFieldInputView::setExpansion(double share)
{
    // Has to be stored before layoutSubviews(), whose height check reads it.
    m_expansion = share;
    m_fadeAnimatedContainer->setSecondViewShare(share);
    // The row's edge cuts these off anyway; being transparent also keeps Tab from reaching them.
    for (FieldView* view : lowerViews()) {
        view->setAlpha(share);
    }
    layoutSubviews();
}

} // namespace parvelo::fields
