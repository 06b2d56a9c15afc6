/*
 * Loads the partner's configuration and lets a purchase go on with a stored one if the download
 * fails. A downloaded configuration is stored before the caller hears of it; a failure is logged
 * first and then answered from the storage, or with an error if that is empty. The client id comes
 * from the same storage, so it depends on what was stored before it is asked for.
 */
#include "ParveloSDK/Services/Configuration/ConfigService.h"

#include "ParveloSDK/Services/Errors/DeveloperDescription.h"
#include "ParveloSDK/Telemetry/SDKEvents.h"
#include "platform/core/DeveloperLog.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/OnMainQueue.h"

namespace parvelo {

namespace {

using Code = ConfigServiceErrorCode;
using ConfigResult = Result<PartnerServerConfig, ConfigServiceError>;
using Download = Result<PartnerServerConfig, ConfigNetworkingServiceError>;

} // namespace

ConfigService::ConfigService(std::shared_ptr<IConfigNetworkingService> networkingService,
                             std::shared_ptr<IConfigStorage> configStorage,
                             const ParveloPaymentConfiguration& globalConfig,
                             std::shared_ptr<IDemoFlowService> demoFlowService,
                             std::shared_ptr<ILoggingService> loggingService, DefaultConfig defaultConfig,
                             ParveloSettings settings)
    : m_networkingService(std::move(networkingService))
    , m_configStorage(std::move(configStorage))
    , m_partnerId(globalConfig.partner.id)
    , m_demoFlowService(std::move(demoFlowService))
    , m_loggingService(std::move(loggingService))
    , m_defaultConfig(std::move(defaultConfig))
    , m_settings(std::move(settings))
{
}

QString ConfigService::clientId() const
{
    // Asked of the storage at each call, so a configuration stored in the meantime, or a change of
    // the demo flow, shows in the next answer.
    const auto config = m_configStorage->config();
    if (!config) {
        return "undefined";
    }
    return m_demoFlowService->demoFlow() ? config->clientIdTest : config->clientId;
}

void ConfigService::loadConfig(Completion<PartnerServerConfig, ConfigServiceError> completion)
{
    // Both outcomes below answer through this one wrapper, so the completion runs on the main
    // queue whichever queue the download ended on.
    const auto answer = [deliver = onMainQueue(std::move(completion))](const ConfigResult& result) { deliver(result); };
    // Storing comes before answering, so that a caller that asks for clientId() in its completion
    // gets the id of the new configuration.
    const auto succeed = ifAlive(weak_from_this(), [this, answer](const PartnerServerConfig& config) {
        m_configStorage->setConfig(config);
        answer(config);
    });
    // Unlike a success, a failure is answered even if the service is gone: lock() then gives null,
    // nothing is logged or looked up, and the caller gets the error. While the service exists,
    // `self` keeps it alive until recoverFrom() is done.
    const auto fail = [weakSelf = weak_from_this(), answer](const Error& cause) {
        const ConfigServiceError error(Code::configRequestFailed, cause);
        const auto self = weakSelf.lock();
        if (const auto earlierConfig = self ? self->recoverFrom(error) : std::nullopt) {
            answer(*earlierConfig);
        } else {
            // The chain has receivingConfigFailed on top, configRequestFailed below it and the
            // download's own error below that, so the cause stays within reach.
            answer(std::unexpected(ConfigServiceError(Code::receivingConfigFailed, error)));
        }
    };
    m_networkingService->loadConfig(m_partnerId, [succeed, fail](const Download& download) {
        if (download) {
            succeed(*download);
        } else {
            fail(download.error());
        }
    });
}

std::optional<PartnerServerConfig> ConfigService::recoverFrom(const ConfigServiceError& error)
{
    // Both log calls come before the look into the storage, so the failure is on record even when
    // a copy turns it into a success for the caller.
    const LogSite site = LogSite::named("loadConfig(completion:)");
    m_loggingService->logError(error, site);
    m_loggingService->log(SDKEvents::remoteConfigLoadFailed(), site);
    auto earlierConfig = m_configStorage->config();
    // The purchase goes on as if nothing were amiss, so a wrong address or a forgotten root would show only once the
    // copy is gone. Without a copy, the error screen tells the same.
    if (earlierConfig) {
        qCWarning(developerLog).noquote()
            << "ParveloSDK: the partner configuration could not be downloaded, so the purchase goes on with the copy of "
               "the last one: "
                   + describeForDeveloper(error, m_settings);
    }
    return earlierConfig;
}

} // namespace parvelo
