#include "ParveloSDK/ParveloPaymentCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Model/Settings/SettingsCheck.h"
#include "ParveloSDK/Navigation/GlobalNavigationController.h"
#include "ParveloSDK/Navigation/TolvaneHost.h"
#include "ParveloSDK/Parvelo.h"
#include "ParveloSDK/Records/PaymentRecords.h"
#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Services/Logging/IReliabilityConfigurationService.h"
#include "ParveloSDK/Services/Orders/GlobalEventsBus.h"
#include "ParveloSDK/Services/Orders/Payment/PendingPaymentLine.h"
#include "ParveloSDK/Services/Orders/Payment/PendingPaymentNote.h"
#include "ParveloSDK/Telemetry/SDKEvents.h"
#include "ParveloSDK/Telemetry/ShownErrorCode.h"
#include "ParveloSDK/Workflows/Demo/DemoCoordinator.h"
#include "ParveloSDK/Workflows/Schedule/ScheduleCoordinator.h"
#include "kits/reliability/logging/BrenmarLogger.h"
#include "platform/core/Callback.h"
#include "platform/core/DeveloperLog.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/screens/Window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <utility>

namespace parvelo {

namespace {

using Outcome = std::optional<ScheduleCoordinatorResult>;

/// A customer who leaves from an error screen, or later without having gone on from it, has not chosen to: the
/// purchase failed. One who went on past the error, by a retry or by another number or way to pay, has. Without an
/// outcome the host's window went away, which is no failure either, unless it went while such an error stood.
ParveloPaymentCoordinatorResult resultForHost(Outcome outcome, const ShownErrorCode& shown)
{
    using enum ScheduleCoordinatorResult;
    if (!outcome) {
        return shown.isStanding() ? ParveloPaymentCoordinatorResult::failure
                                  : ParveloPaymentCoordinatorResult::dismissed;
    }
    switch (*outcome) {
    case success:
    case prematurelyPaid: return ParveloPaymentCoordinatorResult::success;
    case paymentPending: return ParveloPaymentCoordinatorResult::pending;
    case userClosed:
        return shown.isStanding() ? ParveloPaymentCoordinatorResult::failure
                                  : ParveloPaymentCoordinatorResult::dismissed;
    case scoringRejected:
    case error:
    case orderCancelled:
    case bankPageClosed:
    case sdkUnavailable:
    case paymentFailed: break;
    }
    return ParveloPaymentCoordinatorResult::failure;
}

/// The flow ended without a payment of its own: the customer left it, the host's window went, or an error or the
/// partner's switch ended it.
bool endsWithoutAPayment(Outcome outcome)
{
    using enum ScheduleCoordinatorResult;
    return !outcome || outcome == userClosed || outcome == error || outcome == sdkUnavailable;
}

/// The console line of an end that must be `pending` however the flow ended: the order's record tells of a payment
/// that may still move money, as one that a process killed on the bank's page left, whether the look at it has begun,
/// is under way or has not begun. None where nothing of the order that pays was sent, or its end has been heard.
std::optional<QString> pendingLineOfTheRecord(const Result<std::optional<PaymentRecord>>& record)
{
    if (!record) {
        return pendingPaymentLine(std::nullopt, "its record cannot be read: " + record.error().localizedDescription());
    }
    if (!*record || !(*record)->isPaymentUnsettled()) {
        return std::nullopt;
    }
    return pendingPaymentLine((*record)->paymentId, "it was left before the acquirer had told how it ended");
}

/// What a failure is called in the console; the codes of the other outcomes are never written.
QString failureName(ScheduleCoordinatorResult result)
{
    using enum ScheduleCoordinatorResult;
    switch (result) {
    case scoringRejected: return QStringLiteral("scoringRejected");
    case error: return QStringLiteral("error");
    case orderCancelled: return QStringLiteral("orderCancelled");
    case bankPageClosed: return QStringLiteral("bankPageClosed");
    case sdkUnavailable: return QStringLiteral("sdkUnavailable");
    case paymentFailed: return QStringLiteral("paymentFailed");
    case userClosed: return QStringLiteral("closedAfterAnError");
    case success:
    case paymentPending:
    case prematurelyPaid: break;
    }
    return {};
}

/// The one line of a purchase that ended in failure. The code is the one its error screen showed.
QString failureLine(ScheduleCoordinatorResult result, const ShownErrorCode& shown)
{
    const bool wasShownAnError = result == ScheduleCoordinatorResult::error
                                 || result == ScheduleCoordinatorResult::paymentFailed
                                 || result == ScheduleCoordinatorResult::userClosed;
    QString line = "ParveloSDK: the purchase ended with failure: " + failureName(result);
    if (wasShownAnError && shown.code()) {
        line += ", error code " + *shown.code();
    }
    return line;
}

/// The configuration's first identifier that is blank, or the partner's that cannot name its configuration's file, or
/// its first amount that is finer than a kopeck, which the backend would be sent as it is, or an order's amount that
/// leaves nothing to pay.
Result<void, ParveloSettingsError> checkConfiguration(const ParveloPaymentConfiguration& configuration)
{
    SettingsCheck check;
    check.text("partner.id", configuration.partner.id.trimmed());
    check.text("order.id", configuration.order.id.trimmed());
    check.text("customer.id", configuration.customer.id.trimmed());
    check.pathSegment("partner.id", configuration.partner.id);
    const ParveloPaymentConfiguration::Order& order = configuration.order;
    check.kopecks("order.amount", order.amount);
    check.positive("order.amount", order.amount);
    check.kopecks("order.prepaidAmount", order.prepaidAmount);
    for (std::size_t index = 0; index < order.items.size(); ++index) {
        check.kopecks(QStringLiteral("order.items[%1].price").arg(index), order.items[index].price);
    }
    return check.result();
}

/// The application's settings, or why they cannot be used.
Result<ParveloSettings, QString> usableSettings()
{
    auto settings = Parvelo::shared().settings();
    if (!settings)
        return std::unexpected("There are no settings: call Parvelo::shared().configure() first.");
    if (const auto validity = settings->validate(); !validity)
        return std::unexpected(validity.error().description());
    return *std::move(settings);
}

} // namespace

class ParveloPaymentCoordinator::Private {
public:
    Private(ParveloPaymentCoordinator& owner, ParveloPaymentConfiguration configuration, QWidget* modalHost)
        : m_owner(owner)
        , m_configuration(std::move(configuration))
        , m_modalHost(modalHost)
        , m_wasGivenAHost(modalHost != nullptr)
    {
    }
    Private(const Private&) = delete;
    Private& operator=(const Private&) = delete;
    ~Private();

    void start();

private:
    /// Warns with the reason, and ends the purchase with `failure` without starting it.
    void refuse(const QString& reason, std::optional<ParveloUnexpectedEvent> event = std::nullopt);

    [[nodiscard]] std::shared_ptr<CommonDIContext> makeContainer(ParveloSettings settings);

    template <class Coordinator>
    void startFlow(const std::shared_ptr<CommonDIContext>& di);

    /// Tells the host how the flow ended, and writes what goes with that in the console.
    void end(Outcome outcome, const std::shared_ptr<CommonDIContext>& di);
    /// As `end`, once the order's record has told nothing that makes the end `pending`.
    void endAsItWent(Outcome outcome, const std::optional<QString>& noted, CommonDIContext& di);

    /// `consoleLine`, if any, is written as the host hears the result.
    void finish(ParveloPaymentCoordinatorResult result, QString consoleLine = {});

    ParveloPaymentCoordinator& m_owner;
    const ParveloPaymentConfiguration m_configuration;
    const QPointer<QWidget> m_modalHost;
    const bool m_wasGivenAHost;
    /// Set while a flow runs.
    std::shared_ptr<TolvaneHost> m_tolvaneHost;
    Lifetime m_lifetime;
};

// An owner that goes in mid-purchase hears no more of it, and its customer sees no more of it: no screen is left on
// which to pay without anyone hearing the result. One that outlives the application (a static) finds its screens in a
// window that can no longer be shown, and whose widgets cannot be touched without the application: it leaves them.
ParveloPaymentCoordinator::Private::~Private()
{
    m_lifetime.reset();
    const auto host = std::exchange(m_tolvaneHost, nullptr);
    if (host && QCoreApplication::instance())
        host->close();
}

void ParveloPaymentCoordinator::Private::start()
{
    if (!isMainThread()) {
        refuse("start() was called on a thread other than the application's GUI thread.");
        return;
    }
    if (m_tolvaneHost)
        return;
    if (!m_wasGivenAHost) {
        refuse("The coordinator was given no window: its modalHost is null.");
        return;
    }
    if (!m_modalHost) {
        refuse("The window that the coordinator was given is gone.");
        return;
    }
    auto settings = usableSettings();
    if (!settings) {
        refuse(settings.error());
        return;
    }
    if (const auto mistake = checkConfiguration(m_configuration); !mistake) {
        const bool isPartnerMissing = m_configuration.partner.id.trimmed().isEmpty();
        refuse(mistake.error().description(),
               isPartnerMissing ? std::optional(ParveloUnexpectedEvent::noPartnerForClient) : std::nullopt);
        return;
    }

    const auto di = makeContainer(*std::move(settings));
    di->loggingService()->log(SDKEvents::sdkOpened(), LogSite::named("start()"));
    if (m_configuration.partner.demoFlow)
        startFlow<DemoCoordinator>(di);
    else
        startFlow<ScheduleCoordinator>(di);
}

std::shared_ptr<CommonDIContext> ParveloPaymentCoordinator::Private::makeContainer(ParveloSettings settings)
{
    auto di = std::make_shared<CommonDIContext>(m_configuration, std::move(settings));
    di->reliabilityConfigurationService()->setup();
    // From now the records file is opened off the main thread, which the schedule waits for once the configuration
    // has come: a file that another program has filled with objects of its own takes long to open.
    static_cast<void>(di->paymentRecords());
    di->globalEventBus()->onUnexpectedEvent =
        ifAlive(m_lifetime, [this](ParveloUnexpectedEvent event) { callIfSet(m_owner.onUnexpectedEvent, event); });
    return di;
}

void ParveloPaymentCoordinator::Private::refuse(const QString& reason, std::optional<ParveloUnexpectedEvent> event)
{
    qCWarning(developerLog).noquote() << "ParveloSDK cannot start a purchase." << reason;
    if (event) {
        DispatchQueue::main().async(
            ifAlive(m_lifetime, [this, event = *event] { callIfSet(m_owner.onUnexpectedEvent, event); }));
    }
    // Each refused start has its result, also one refused on another thread while a purchase runs, or one followed
    // in the same turn by a start that is not refused: each of those ends with a result of its own.
    DispatchQueue::main().async(
        ifAlive(m_lifetime, [this] { callIfSet(m_owner.onFinish, ParveloPaymentCoordinatorResult::failure); }));
}

template <class Coordinator>
void ParveloPaymentCoordinator::Private::startFlow(const std::shared_ptr<CommonDIContext>& di)
{
    // The end reads the order's record: it is told once nothing that the purchase wrote of it is still waiting off the
    // main thread for the file, never waiting for that here.
    const auto report = ifAlive(m_lifetime, [this, di](Outcome outcome) {
        di->paymentRecords()->whenOpened(ifAlive(m_lifetime, [this, di, outcome] { end(outcome, di); }));
    });
    const auto ended = [report](Outcome outcome) {
        // Also when the host app has let go of us: the next flow would log everything twice.
        reliability::BrenmarLogger::shared()->reset();
        report(outcome);
    };
    m_tolvaneHost = std::make_shared<TolvaneHost>(ui::Window::of(m_modalHost).rootViewController());
    m_tolvaneHost->startNavigation(std::make_shared<Coordinator>(di), std::make_shared<GlobalNavigationController>(),
                                   true, ended);
}

// Whatever way the flow ended without a payment of its own, an earlier payment of the order may still take the money,
// and the host may hear of it from nobody else: the host waits for it.
// A payment that the customer was told of, and that a retry in the purchase then paid or declined, is named by nobody.
void ParveloPaymentCoordinator::Private::end(Outcome outcome, const std::shared_ptr<CommonDIContext>& di)
{
    const std::optional<QString> noted = di->pendingPaymentNote()->take();
    if (!endsWithoutAPayment(outcome)) {
        endAsItWent(outcome, noted, *di);
        return;
    }
    // Read off the main thread, after what the purchase still writes there.
    di->paymentRecords()->findWhenTheFileAllows(
        paymentRecordOrderKey(m_configuration),
        ifAlive(m_lifetime, [this, di, outcome, noted](const Result<std::optional<PaymentRecord>>& record) {
            if (auto line = pendingLineOfTheRecord(record)) {
                finish(ParveloPaymentCoordinatorResult::pending, noted.value_or(*std::move(line)));
                return;
            }
            endAsItWent(outcome, noted, *di);
        }));
}

void ParveloPaymentCoordinator::Private::endAsItWent(Outcome outcome, const std::optional<QString>& noted,
                                                     CommonDIContext& di)
{
    const ShownErrorCode& shown = *di.shownErrorCode();
    const ParveloPaymentCoordinatorResult result = resultForHost(outcome, shown);
    QString line;
    if (result == ParveloPaymentCoordinatorResult::failure) {
        line = failureLine(outcome.value_or(ScheduleCoordinatorResult::error), shown);
    } else if (result == ParveloPaymentCoordinatorResult::pending) {
        line = noted.value_or(QString());
    }
    finish(result, line);
}

// The line goes with the result, so that a host that has let go of the purchase by then reads of no failure either.
void ParveloPaymentCoordinator::Private::finish(ParveloPaymentCoordinatorResult result, QString consoleLine)
{
    m_tolvaneHost.reset();
    DispatchQueue::main().async(ifAlive(m_lifetime, [this, result, consoleLine = std::move(consoleLine)] {
        if (!consoleLine.isEmpty()) {
            qCWarning(developerLog).noquote() << consoleLine;
        }
        callIfSet(m_owner.onFinish, result);
    }));
}

ParveloPaymentCoordinator::ParveloPaymentCoordinator(ParveloPaymentConfiguration configuration, QWidget* modalHost)
    : m_private(std::make_unique<Private>(*this, std::move(configuration), modalHost))
{
}

ParveloPaymentCoordinator::~ParveloPaymentCoordinator() = default;

void ParveloPaymentCoordinator::start()
{
    m_private->start();
}

} // namespace parvelo
