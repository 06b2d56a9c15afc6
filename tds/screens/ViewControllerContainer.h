#pragma once

#include "tds/messages/CRes.h"
#include "tds/screens/ChallengeViewController.h"
#include "tds/screens/Orientation.h"

#include <map>
#include <memory>

namespace parvelo::tds {

/// The screens of one response: a native one for each orientation, or a single HTML one under `PORTRAIT`.
struct ViewControllerContainer {
    CRes cRes{};
    bool isHtmlChallenge = false;
    std::map<Orientation, std::shared_ptr<ChallengeViewController>> controllersMap{};

    [[nodiscard]] std::shared_ptr<ChallengeViewController> screenFor(Orientation orientation) const
    {
        return controllersMap.at(isHtmlChallenge ? Orientation::PORTRAIT : orientation);
    }
};

} // namespace parvelo::tds
