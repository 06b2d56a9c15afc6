/*
 * Overrides one hook of the single-select screen, giving it the same row height of 30 as the
 * landscape multi-select, and inherits the rest, constructors included.
 */
#pragma once

#include "tds/screens/native/ChallengeSingleSelectNativeViewController.h"

namespace parvelo::tds {

/// Sets its options closer together.
class LandscapeChallengeSingleSelectNativeViewController final : public ChallengeSingleSelectNativeViewController {
public:
    using ChallengeSingleSelectNativeViewController::ChallengeSingleSelectNativeViewController;

private:
    static constexpr int landscapeRowHeight = 30;

    [[nodiscard]] int rowHeight() const override { return landscapeRowHeight; }
};

} // namespace parvelo::tds
