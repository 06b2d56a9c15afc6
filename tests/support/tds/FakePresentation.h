/*
 * Records what a transaction tells its screens, and keeps the transaction's `actions` so that a
 * test can act as the cardholder. The first screen takes the same path as the later ones, so
 * `shown` holds them in the order they came.
 */
#pragma once

#include "tds/challenge/IChallengePresentation.h"

#include <vector>

namespace parvelo::tds {

/// Stands for the screens, and like them holds the transaction until it is dismissed.
struct FakePresentation : IChallengePresentation {
    std::vector<CRes> shown;
    ChallengeLogos logos;
    std::shared_ptr<ICardholderActions> actions;
    bool isAwaitingAnswer = false;
    int dismissals = 0;
    // A success until a test puts an error here, which the next screen then returns.
    Result<void> outcome;

    Result<void> presentChallengeRoot(const CRes& cRes, const ChallengeLogos& challengeLogos,
                                      std::shared_ptr<ICardholderActions> transaction) override
    {
        logos = challengeLogos;
        actions = std::move(transaction);
        return showNextChallengeScreen(cRes);
    }

    Result<void> showNextChallengeScreen(const CRes& cRes) override
    {
        // Written down before `outcome` is returned, so a refused screen counts as shown too.
        shown.push_back(cRes);
        return outcome;
    }

    void setAwaitingAnswer(bool isAwaiting) override { isAwaitingAnswer = isAwaiting; }

    void dismiss() override
    {
        ++dismissals;
        actions.reset();
    }

    std::shared_ptr<ProgressDialog> makeProgressView() override { return nullptr; }
};

} // namespace parvelo::tds
