/*
 * Builds a select screen with radio buttons whose answer is the one checked key.
 */
#include "tds/screens/native/ChallengeSingleSelectNativeViewController.h"

#include <utility>

namespace parvelo::tds {

ChallengeSingleSelectNativeViewController::ChallengeSingleSelectNativeViewController(SceneMetrics metrics)
    : ChallengeSelectNativeViewController(std::move(metrics), ChallengeSelectButton::Style::radio)
{
}

Result<void> ChallengeSingleSelectNativeViewController::applyUiCustomization(const UiCustomization& customization)
{
    const auto applied = ChallengeNativeViewController::applyUiCustomization(customization);
    // A failed base step is returned as it is, and the button stays unstyled.
    return applied ? applyNextButtonCustomization(customization) : applied;
}

std::optional<QString> ChallengeSingleSelectNativeViewController::answerFor(const QStringList& checkedKeys) const
{
    // nullopt keeps the button from sending anything until an option is checked.
    return checkedKeys.isEmpty() ? std::nullopt : std::optional(checkedKeys.first());
}

} // namespace parvelo::tds
