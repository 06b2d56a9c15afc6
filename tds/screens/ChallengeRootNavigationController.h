#pragma once

#include "platform/core/dispatch/Timer.h"
#include "platform/ui/navigation/NavigationController.h"
#include "tds/challenge/ICardholderActions.h"
#include "tds/progress/SpinnerProducerProtocol.h"

#include <functional>
#include <memory>

namespace parvelo::tds {

/// Holds the screens of one challenge, and keeps its transaction alive for as long as they are shown. Everything that
/// the cardholder does passes through here, so that one submission is pending at a time whichever screen made it.
class ChallengeRootNavigationController final : public ui::NavigationController {
public:
    using Submission = std::function<void(ICardholderActions&)>;

    /// The producer may be null.
    ChallengeRootNavigationController(std::shared_ptr<ui::ViewController> firstScreen,
                                      std::shared_ptr<ICardholderActions> transaction,
                                      std::shared_ptr<SpinnerProducerProtocol> spinnerProducer);
    ~ChallengeRootNavigationController() override;

    /// Starts the spinner at once and submits a second later. Ignored while an earlier submission is pending.
    void submit(Submission submission);
    [[nodiscard]] bool isSubmissionPending() const { return m_spinner != nullptr; }
    /// Ends the pending submission, if there is one.
    void stopSpinner();

    void cancelChallenge();

private:
    void startSpinner();

    std::shared_ptr<ICardholderActions> m_transaction;
    std::shared_ptr<SpinnerProducerProtocol> m_spinnerProducer;
    std::shared_ptr<ProgressDialog> m_spinner;
    Timer m_submissionTimer;
};

} // namespace parvelo::tds
