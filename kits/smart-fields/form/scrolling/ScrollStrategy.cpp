/*
 * Turns focus, expansion and the end of input into changes of the scroll view's inset and offset,
 * run through the animation controller. A focus whose input source has a custom height is handled
 * at once; otherwise its operation waits in the synchronization controller, which hands it back
 * through perform(). The current input source ties these paths together: it decides whether
 * keyboard changes count, and endUserInput() does its work only while one is set.
 */
#include "kits/smart-fields/form/scrolling/ScrollStrategy.h"

#include "kits/smart-fields/form/SmartForm.h"
#include "kits/smart-fields/form/contract/FormTiming.h"
#include "kits/smart-fields/form/scrolling/ExpandedContextLeaveOperation.h"
#include "kits/smart-fields/form/scrolling/FocusOperation.h"

#include <functional>
#include <memory>
#include <utility>

namespace parvelo::fields {

namespace {

// Creates an observer, registers it and returns it, so that the constructor can do all this within
// its initialiser list.
template <class Observer, class... Arguments>
std::shared_ptr<Observer> makeObserver(design::SFKeyboardFrameChangeObservation& observation, Arguments... arguments)
{
    auto observer = std::make_shared<Observer>(arguments...);
    observation.addObserver(observer);
    return observer;
}

} // namespace

// The observers are added to m_keyboardObservation while m_keyboardSynchronizationController is
// being initialised, so the observation must stay declared before it in the class.
ScrollStrategy::ScrollStrategy(ui::ScrollView* scrollView)
    : m_scrollController(scrollView)
    , m_expandedContextController(scrollView)
    , m_animationController(scrollView)
    , m_keyboardSynchronizationController(
          makeObserver<SFSmartFormKeyboardSynchronizationController>(m_keyboardObservation),
          makeObserver<SFSmartFormKeyboardIntersectionController>(m_keyboardObservation, scrollView))
{
    // Both callbacks hold a plain pointer to this object, which therefore must not be copied or
    // moved once they are set.
    m_keyboardSynchronizationController.keyboardIntersectionDidChange =
        std::bind_front(&ScrollStrategy::keyboardIntersectionDidChange, this);
    m_keyboardSynchronizationController.perform = std::bind_front(&ScrollStrategy::perform, this);
}

void ScrollStrategy::focusField(ISmartFieldModule& field, SmartForm& form, std::optional<SFUserInputSource> inputSource,
                                int accessoryItemsAdditionalInset)
{
    // Without an input source there is nothing to make room for, and the source of the field
    // before stays current.
    if (!inputSource) {
        return;
    }
    // Stored before anything else happens, since keyboardIntersectionDidChange() judges the
    // keyboard's changes by it.
    m_currentInputSource = inputSource;
    const SFFieldFocusContext context{field.weak_from_this(), &form, accessoryItemsAdditionalInset};
    const auto operation = std::make_shared<FocusOperation>(m_expandedContextController, m_scrollController, context);
    if (!inputSource->customHeight) {
        // How far to scroll depends on the bottom inset, which is settled only once the keyboard
        // has announced its frame, so the operation waits.
        m_keyboardSynchronizationController.synchronize({operation});
        return;
    }
    m_animationController.animate({formTransitionDuration}, [&] {
        // The inset has to grow before the scroll, as the scroll view does not go past it.
        m_scrollController.updateUserInputBottomInset(*inputSource->customHeight);
        operation->execute();
    });
}

void ScrollStrategy::setExpandedContext(bool isExpanded, ISmartFieldModule& field, SmartForm&)
{
    m_animationController.animate({formTransitionDuration}, [&] {
        if (isExpanded) {
            m_expandedContextController.fixate(*field.view());
        } else {
            m_expandedContextController.leave();
        }
    });
}

void ScrollStrategy::endUserInput()
{
    // Taking the source out makes a second call return here, and lets keyboard changes count
    // again.
    if (!std::exchange(m_currentInputSource, std::nullopt)) {
        return;
    }
    // A focus operation that still waits for the keyboard would add its inset afterwards, for good.
    m_keyboardSynchronizationController.cancelSynchronization();
    m_animationController.animate({formTransitionDuration}, [this] {
        ExpandedContextLeaveOperation(m_expandedContextController).execute();
        m_scrollController.updateUserInputBottomInset(0);
    });
}

void ScrollStrategy::restoreExpandedContextFixation()
{
    m_expandedContextController.restoreFixation();
}

void ScrollStrategy::keyboardIntersectionDidChange(int height, const design::AnimationInfo& animationInfo)
{
    // An input with a custom height has set the inset itself. A keyboard that leaves at the same
    // time would report 0 and take that room away.
    if (m_currentInputSource && m_currentInputSource->customHeight) {
        return;
    }
    // Uses the keyboard's own timing, so that the content moves in step with it.
    m_animationController.animate(animationInfo.timing(),
                                  [this, height] { m_scrollController.updateUserInputBottomInset(height); });
}

void ScrollStrategy::perform(const SFActions& actions)
{
    // One animate() call around the whole batch turns the sum of its offset changes into a single
    // glide. The reference to the actions stays valid, as animate() runs the changes before it
    // returns.
    m_animationController.animate({formTransitionDuration}, [&actions] {
        for (const auto& action : actions) {
            action->execute();
        }
    });
}

} // namespace parvelo::fields
