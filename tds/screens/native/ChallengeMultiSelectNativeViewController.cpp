/*
 * Builds a select screen with checkboxes and turns the checked keys into one comma-separated
 * answer.
 */
#include "tds/screens/native/ChallengeMultiSelectNativeViewController.h"

#include "tds/screens/Styling.h"

#include <utility>

namespace parvelo::tds {

ChallengeMultiSelectNativeViewController::ChallengeMultiSelectNativeViewController(SceneMetrics metrics)
    : ChallengeSelectNativeViewController(std::move(metrics), ChallengeSelectButton::Style::checkbox)
{
}

Result<void> ChallengeMultiSelectNativeViewController::applyUiCustomization(const UiCustomization& customization)
{
    if (const auto applied = ChallengeNativeViewController::applyUiCustomization(customization); !applied) {
        return applied;
    }
    const auto look = customization.getLabelCustomization();
    const auto applied = applyLabelCustomization(challengeInfoLabel(), look.get(), "multiselect challengeInfoLabel");
    // The button is styled only after the label has succeeded.
    return applied ? applyNextButtonCustomization(customization) : applied;
}

std::optional<QString> ChallengeMultiSelectNativeViewController::answerFor(const QStringList& checkedKeys) const
{
    // Keys a and b give "a,b"; no keys give an empty string, which still counts as an answer and
    // is sent.
    return checkedKeys.join(u',');
}

} // namespace parvelo::tds
