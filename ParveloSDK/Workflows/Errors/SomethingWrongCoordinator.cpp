/*
 * Shows an error with a retry button, a support action and a way to close, and tells the starter
 * whether retry or close was chosen. The source given at construction selects both the analytics
 * value and the console line used when there is no error. A retry is noted apart, while closing
 * and leaving for the chat are both reported as a closed SDK and differ in one flag.
 */
#include "ParveloSDK/Workflows/Errors/SomethingWrongCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Telemetry/ShownErrorCode.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionSheet.h"
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"
#include "ParveloSDK/Workflows/Errors/ErrorText.h"

#include <utility>

namespace parvelo {

namespace {

// The names match except for `schedule`, which is reported as `paymentSchedule`.
BRMASource analyticsSource(SomethingWrongSource source)
{
    switch (source) {
    case SomethingWrongSource::auth: return BRMASource::auth;
    case SomethingWrongSource::personalData: return BRMASource::personalData;
    case SomethingWrongSource::paymentScreen: return BRMASource::paymentScreen;
    case SomethingWrongSource::config: return BRMASource::config;
    case SomethingWrongSource::schedule: return BRMASource::paymentSchedule;
    }
    // With no default case a compiler can warn about a source left out. Reaching this line is
    // undefined behaviour, so a new source needs a case both here and in failedStep().
    std::unreachable();
}

/// What the console says when there is no error to describe.
QString failedStep(SomethingWrongSource source)
{
    switch (source) {
    case SomethingWrongSource::auth: return QStringLiteral("the sign-in failed");
    case SomethingWrongSource::personalData: return QStringLiteral("the personal data step failed");
    case SomethingWrongSource::paymentScreen: return QStringLiteral("the payment failed");
    case SomethingWrongSource::config: return QStringLiteral("the partner's configuration could not be had");
    case SomethingWrongSource::schedule: return QStringLiteral("the schedule could not be shown");
    }
    std::unreachable();
}

} // namespace

SomethingWrongCoordinator::SomethingWrongCoordinator(std::optional<Error> error, SomethingWrongSource source,
                                                     std::shared_ptr<CommonDIContext> di)
    : m_error(std::move(error))
    , m_source(source)
    , m_di(std::move(di))
{
}

std::shared_ptr<ui::ViewController> SomethingWrongCoordinator::viewController()
{
    // Without an error the console line comes from the source: `auth` gives "the sign-in failed".
    noteShownError(*m_di, m_error, failedStep(m_source));
    const DoubleActionSheet sheet{
        .iconName = SheetIcon::noAccess,
        .title = L10n::errorTitle(),
        .text = errorTextWithCode(m_error),
        .primary = {L10n::errorTryAgain(), [this] { retry(); }},
        // Reports count leaving for the chat as closing, although the sheet stays.
        .secondary = supportChatAction([this] { reportClosed(BRMAAuth::yes); }),
        .onClose = [this] { close(); },
    };
    auto screen = makeSheet(*m_di, weak_from_this(), sheet);
    // Sent from here, the event is repeated if viewController() is called again.
    m_di->analyticsService()->errorScreenShown(m_di->partnerPaymentConfig().partner.id, analyticsSource(m_source));
    return screen;
}

void SomethingWrongCoordinator::retry()
{
    m_di->shownErrorCode()->noteRetried();
    finish(SomethingWrongCoordinatorResult::retry);
}

void SomethingWrongCoordinator::close()
{
    // The flag tells this exit from leaving for the support chat, which passes `yes` and does not
    // finish the coordinator.
    reportClosed(BRMAAuth::no);
    finish(SomethingWrongCoordinatorResult::close);
}

void SomethingWrongCoordinator::reportClosed(BRMAAuth callSupport)
{
    m_di->analyticsService()->sdkClosed(m_di->partnerPaymentConfig().partner.id, BRMAScreen::errorScreen,
                                        {.callSupport = callSupport});
}

} // namespace parvelo
