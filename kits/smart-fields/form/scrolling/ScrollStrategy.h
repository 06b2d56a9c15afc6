#pragma once

#include "kits/design/keyboard/SFKeyboardFrameChangeObservation.h"
#include "kits/smart-fields/form/contract/SmartFormScrollingDelegate.h"
#include "kits/smart-fields/form/keyboard/SFSmartFormKeyboardInteractionsSynchronizationController.h"
#include "kits/smart-fields/form/scrolling/SFSmartFormPlainExpandedContextController.h"
#include "kits/smart-fields/form/scrolling/SFSmartFormScrollController.h"
#include "kits/smart-fields/form/scrolling/SFSmartFormScrollingAnimationController.h"

#include <optional>

namespace parvelo::fields {

/// Keeps the edited field of a form in a scroll view clear of the keyboard and the next button, and pins it to the top
/// while it shows suggestions. Hand it to `SmartForm::setScrollStrategy`.
///
/// It adds to the scroll view's bottom inset during editing, so a screen should change that inset by differences too.
class ScrollStrategy final : public SmartFormScrollingDelegate {
public:
    explicit ScrollStrategy(ui::ScrollView* scrollView);

    void focusField(ISmartFieldModule& field, SmartForm& form, std::optional<SFUserInputSource> inputSource,
                    int accessoryItemsAdditionalInset) override;
    void setExpandedContext(bool isExpanded, ISmartFieldModule& field, SmartForm& form) override;
    void endUserInput() override;
    void restoreExpandedContextFixation() override;

private:
    void keyboardIntersectionDidChange(int height, const design::AnimationInfo& animationInfo);
    void perform(const SFActions& actions);

    SFSmartFormScrollController m_scrollController;
    SFSmartFormPlainExpandedContextController m_expandedContextController;
    SFSmartFormScrollingAnimationController m_animationController;
    design::SFKeyboardFrameChangeObservation m_keyboardObservation;
    SFSmartFormKeyboardInteractionsSynchronizationController m_keyboardSynchronizationController;
    /// That of the field that last gained the focus, until the input ends.
    std::optional<SFUserInputSource> m_currentInputSource;
};

} // namespace parvelo::fields
