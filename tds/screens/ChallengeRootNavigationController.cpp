/*
 * Queues one cardholder action at a time behind a spinner. `submit` starts the spinner and a
 * one-second timer. The spinner pointer doubles as the pending flag, so it stays set after the
 * timer has fired, until `stopSpinner` clears it.
 */
#include "tds/screens/ChallengeRootNavigationController.h"

#include "tds/progress/ProgressView.h"

#include <chrono>
#include <utility>

namespace parvelo::tds {

namespace {

constexpr std::chrono::seconds submissionDelay{1};
constexpr double veilAlpha = 0;

} // namespace

ChallengeRootNavigationController::ChallengeRootNavigationController(
    std::shared_ptr<ui::ViewController> firstScreen, std::shared_ptr<ICardholderActions> transaction,
    std::shared_ptr<SpinnerProducerProtocol> spinnerProducer)
    : NavigationController(std::move(firstScreen))
    , m_transaction(std::move(transaction))
    , m_spinnerProducer(std::move(spinnerProducer))
{
    setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
    setNavigationBarHidden(true);
    setInteractivePopEnabled(false);
}

ChallengeRootNavigationController::~ChallengeRootNavigationController()
{
    // A timer still running would call into the transaction that this object is about to release.
    stopSpinner();
}

void ChallengeRootNavigationController::submit(Submission submission)
{
    if (isSubmissionPending()) {
        return;
    }
    startSpinner();
    // The bound action holds a plain reference, which `m_transaction` keeps valid while the timer
    // can fire.
    m_submissionTimer.startOnce(submissionDelay, std::bind_front(std::move(submission), std::ref(*m_transaction)));
}

void ChallengeRootNavigationController::stopSpinner()
{
    m_submissionTimer.stop();
    // Cleared before `stop()` runs, so nothing counts as pending by then.
    if (const auto spinner = std::exchange(m_spinner, nullptr)) {
        spinner->stop();
    }
}

void ChallengeRootNavigationController::cancelChallenge()
{
    m_transaction->sendCancel();
}

void ChallengeRootNavigationController::startSpinner()
{
    const auto screen = topViewController();
    m_spinner = m_spinnerProducer ? m_spinnerProducer->getSpinner(screen) : nullptr;
    // Also covers a producer that returns null.
    if (!m_spinner) {
        m_spinner = std::make_shared<ProgressView>(screen, veilAlpha);
    }
    m_spinner->start();
}

} // namespace parvelo::tds
