#include "ParveloSDK/ParveloPaymentCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Navigation/GlobalNavigationController.h"
#include "ParveloSDK/Navigation/TolvaneHost.h"
#include "ParveloSDK/Parvelo.h"
#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Services/Logging/IReliabilityConfigurationService.h"
#include "ParveloSDK/Services/Orders/GlobalEventsBus.h"
#include "ParveloSDK/Telemetry/SDKEvents.h"
#include "ParveloSDK/Workflows/Demo/DemoCoordinator.h"
#include "ParveloSDK/Workflows/Schedule/ScheduleCoordinator.h"
#include "kits/reliability/logging/BrenmarLogger.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/screens/Window.h"

#include <QPointer>
#include <QWidget>
#include <QtDebug>
#include <optional>
#include <utility>

namespace parvelo {

namespace {

using Outcome = std::optional<ScheduleCoordinatorResult>;

ParveloPaymentCoordinatorResult resultForHost(Outcome outcome)
{
    using enum ScheduleCoordinatorResult;
    switch (outcome.value_or(userClosed)) {
    case success:
    case prematurelyPaid: return ParveloPaymentCoordinatorResult::success;
    case paymentPending: return ParveloPaymentCoordinatorResult::pending;
    case userClosed: return ParveloPaymentCoordinatorResult::dismissed;
    case scoringRejected:
    case error:
    case orderCancelled:
    case sdkUnavailable:
    case paymentFailed: break;
    }
    return ParveloPaymentCoordinatorResult::failure;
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
    {
    }

    void start();

private:
    [[nodiscard]] std::shared_ptr<CommonDIContext> makeContainer(ParveloSettings settings);

    template <class Coordinator>
    void startFlow(const std::shared_ptr<CommonDIContext>& di);

    void finish(ParveloPaymentCoordinatorResult result);

    ParveloPaymentCoordinator& m_owner;
    const ParveloPaymentConfiguration m_configuration;
    const QPointer<QWidget> m_modalHost;
    /// Set while a flow runs.
    std::shared_ptr<TolvaneHost> m_tolvaneHost;
    Lifetime m_lifetime;
};

void ParveloPaymentCoordinator::Private::start()
{
    if (!m_modalHost || m_tolvaneHost)
        return;

    auto settings = usableSettings();
    if (!settings) {
        qWarning().noquote() << "ParveloSDK cannot start a purchase." << settings.error();
        finish(ParveloPaymentCoordinatorResult::failure);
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
    di->globalEventBus()->onUnexpectedEvent =
        ifAlive(m_lifetime, [this](ParveloUnexpectedEvent event) { callIfSet(m_owner.onUnexpectedEvent, event); });
    return di;
}

template <class Coordinator>
void ParveloPaymentCoordinator::Private::startFlow(const std::shared_ptr<CommonDIContext>& di)
{
    const auto report = ifAlive(m_lifetime, [this](Outcome outcome) { finish(resultForHost(outcome)); });
    const auto end = [report](Outcome outcome) {
        // Also when the host app has let go of us: the next flow would log everything twice.
        reliability::BrenmarLogger::shared()->reset();
        report(outcome);
    };
    m_tolvaneHost = std::make_shared<TolvaneHost>(ui::Window::of(m_modalHost).rootViewController());
    m_tolvaneHost->startNavigation(std::make_shared<Coordinator>(di), std::make_shared<GlobalNavigationController>(),
                                   true, end);
}

void ParveloPaymentCoordinator::Private::finish(ParveloPaymentCoordinatorResult result)
{
    m_tolvaneHost.reset();
    DispatchQueue::main().async(ifAlive(m_lifetime, [this, result] { callIfSet(m_owner.onFinish, result); }));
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
