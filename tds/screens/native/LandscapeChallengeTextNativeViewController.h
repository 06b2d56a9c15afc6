#pragma once

#include "tds/screens/native/ChallengeTextNativeViewController.h"

namespace parvelo::tds {

/// Has less room to make way for the keyboard.
class LandscapeChallengeTextNativeViewController final : public ChallengeTextNativeViewController {
public:
    using ChallengeTextNativeViewController::ChallengeTextNativeViewController;

private:
    static constexpr int landscapeLift = 200;

    [[nodiscard]] int keyboardLift() const override { return landscapeLift; }
};

} // namespace parvelo::tds
