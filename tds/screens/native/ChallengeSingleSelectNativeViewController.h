/*
 * Declares a select screen that answers with a single key and has no answer while nothing is
 * checked.
 */
#pragma once

#include "tds/screens/native/ChallengeSelectNativeViewController.h"

namespace parvelo::tds {

/// Asks for exactly one of several options.
class ChallengeSingleSelectNativeViewController : public ChallengeSelectNativeViewController {
public:
    explicit ChallengeSingleSelectNativeViewController(SceneMetrics metrics);

    [[nodiscard]] Result<void> applyUiCustomization(const UiCustomization& customization) override;

protected:
    // With several keys the first one counts.
    [[nodiscard]] std::optional<QString> answerFor(const QStringList& checkedKeys) const override;
};

} // namespace parvelo::tds
