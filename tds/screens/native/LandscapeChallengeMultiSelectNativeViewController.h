/*
 * Overrides one hook of the multi-select screen, so its rows are 30 high in landscape while
 * everything else, constructors included, is inherited from the base.
 */
#pragma once

#include "tds/screens/native/ChallengeMultiSelectNativeViewController.h"

namespace parvelo::tds {

/// Sets its options closer together.
class LandscapeChallengeMultiSelectNativeViewController final : public ChallengeMultiSelectNativeViewController {
public:
    using ChallengeMultiSelectNativeViewController::ChallengeMultiSelectNativeViewController;

private:
    static constexpr int landscapeRowHeight = 30;

    [[nodiscard]] int rowHeight() const override { return landscapeRowHeight; }
};

} // namespace parvelo::tds
