/*
 * Declares a select screen that has an answer to send whatever number of options is checked.
 */
#pragma once

#include "tds/screens/native/ChallengeSelectNativeViewController.h"

namespace parvelo::tds {

/// Asks for any number of options, none included.
class ChallengeMultiSelectNativeViewController : public ChallengeSelectNativeViewController {
public:
    explicit ChallengeMultiSelectNativeViewController(SceneMetrics metrics);

    [[nodiscard]] Result<void> applyUiCustomization(const UiCustomization& customization) override;

protected:
    // Never nullopt, even for an empty list.
    [[nodiscard]] std::optional<QString> answerFor(const QStringList& checkedKeys) const override;
};

} // namespace parvelo::tds
