/*
 * Assembles the logging pipeline for the shared logger and, if upload settings exist, gives it an
 * output that stores entries and sends them to the collection service. The pipeline hands its
 * processor to replaceInstalledProcessor(), which swaps out the one from an earlier setup. The
 * service also passes itself to the output as the source of client parameters, so the output can
 * ask it who is sending. Finally, setup() switches on the toggle for the output's scheduler.
 */
#include "ParveloSDK/Services/Logging/ReliabilityConfigurationService.h"

#include "kits/reliability/logging/BrenmarLogger.h"
#include "kits/reliability/logging/pipeline/LogEntryProcessorFactory.h"
#include "kits/reliability/logging/pipeline/LogPipeline.h"
#include "kits/reliability/logging/storage/LogsStorageV2.h"
#include "kits/reliability/logging/upload/GzipAdapter.h"
#include "kits/reliability/logging/upload/UploadToggles.h"
#include "kits/reliability/logging/upload/VeskLogSender.h"
#include "kits/reliability/logging/upload/VeskOutput.h"
#include "kits/reliability/toggles/FeatureAdapter.h"
#include "kits/reliability/toggles/FeatureRegistry.h"
#include "kits/reliability/toggles/LocalFeatureRepository.h"
#include "kits/reliability/toggles/caches/InMemoryFeatureCache.h"
#include "kits/reliability/toggles/strategies/CacheFirstStrategy.h"
#include "platform/core/encoding/Uuid.h"
#include "platform/store/DeviceIdentifier.h"

#include <utility>

namespace parvelo {

namespace {

using namespace reliability;

constexpr char clientSystem[] = "bnpl_sdk_ios";
constexpr char clientOrigin[] = "parveloSdk";
constexpr char logStoreName[] = "Vesk";
constexpr char toggleOverrideKeyPrefix[] = "FeatureToggle.";
constexpr char toggleCacheId[] = "InMemory Cache";
constexpr char overridingStrategyId[] = "Overriding Cache";

constexpr VeskOutput::Configuration outputConfiguration{
    .silenceInterval = Seconds(1.0),
    .pollingInterval = Seconds(1.0),
    .batchSize = 200,
    .cacheSize = 200,
};

/// A purchase that never finished leaves its processor behind, and beside a second one it would double every entry.
void replaceInstalledProcessor(const std::shared_ptr<ILogEntryProcessor>& processor)
{
    // Held weakly, so this static does not keep a processor alive after the logger lets it go.
    // lock() gives null on the first setup and whenever the old processor is already gone. Nothing
    // guards the variable, which is one reason to call setup() on the main thread only.
    static std::weak_ptr<ILogEntryProcessor> installed;
    // The old processor goes before the new one is added, so the two are never installed together.
    BrenmarLogger::shared()->removeProcessor(installed.lock(), Log::Env::production);
    BrenmarLogger::shared()->addProcessors({processor}, Log::Env::production);
    installed = processor;
}

/// Registers the toggle locally and stores an override, which also holds in later launches.
void forceToggleOn(const FeatureDescription<bool>& toggle)
{
    const auto repository =
        std::make_shared<LocalFeatureRepository>(std::make_shared<InMemoryFeatureCache>(toggleCacheId));
    const OverridingStrategy strategy(toggleOverrideKeyPrefix, CacheFirstStrategy::shared(), BrenmarLogger::shared(),
                                      store::UserDefaults::standard(), overridingStrategyId);
    // Registration comes first because it returns the context that both the adapter and the
    // override below need.
    const auto context = FeatureRegistry::registerFeature(toggle.id, repository, strategy);
    // A repeated setup() must replace the adapter: a plain insert would keep the earlier one, tied
    // to the context of the earlier registration.
    featureAdapters().with(
        [&](auto& adapters) { adapters.insert_or_assign(toggle.id, FeatureAdapter(toggle, context)); });
    context->overrideFeature(toggle, {.value = true, .id = toggle.id});
}

} // namespace

ReliabilityConfigurationService::ReliabilityConfigurationService(
    std::optional<ServiceSettings> logUpload, std::shared_ptr<ISSOCredentialStorage> ssoCredentialsStorage,
    std::shared_ptr<INetworkingService> networkingService)
    : m_logUpload(std::move(logUpload))
    , m_ssoCredentialsStorage(std::move(ssoCredentialsStorage))
    , m_networkingService(std::move(networkingService))
{
}

ReliabilityEnv ReliabilityConfigurationService::env() const
{
    const auto identifier = store::deviceIdentifier();
    // A device without an identifier is reported with an empty id; the environment is still built.
    const QString deviceId = identifier ? uuidString(*identifier) : QString();
    // The values are matched by position, so their order must follow the fields of ReliabilityEnv.
    // The customer's id is read from the credential storage at this moment.
    return {deviceId, std::nullopt, m_ssoCredentialsStorage->ssoId(), std::nullopt, clientOrigin};
}

void ReliabilityConfigurationService::setup()
{
    LogPipeline pipeline(replaceInstalledProcessor, std::make_shared<LogEntryProcessorFactory>());
    pipeline.level(Log::Level::info);
    // Without upload settings the pipeline is still built, only with no output added, so a
    // repeated setup() also replaces a processor that did upload.
    if (m_logUpload) {
        pipeline.outputs({LogOutputWrapper{makeVeskOutput(m_logUpload->baseUrl)}});
    }
    pipeline.build();
    // Runs whether or not there are upload settings, and on every setup(), so the override is
    // written again each time.
    forceToggleOn(schedulerForVeskOutput());
}

void ReliabilityConfigurationService::getParameters(std::function<void(VeskClientParameters)> completion)
{
    // Answers before returning, on the caller's thread, with an environment built for this
    // request.
    completion({.env = env(), .system = clientSystem});
}

std::shared_ptr<ILogOutput> ReliabilityConfigurationService::makeVeskOutput(const QUrl& baseUrl)
{
    const auto sender = std::make_shared<VeskLogSender>(
        VeskLogSender::endpoint(baseUrl), m_networkingService->urlSession(), std::make_shared<GzipAdapter>());
    const auto storage = std::make_shared<LogsStorageV2>(StoreDescription{.fileName = logStoreName});
    // shared_from_this() throws std::bad_weak_ptr unless a shared_ptr already owns this object, so
    // setup() must not be called from the constructor or on an instance held by value. This
    // matters only when upload settings are present, as setup() does not come here otherwise.
    return std::make_shared<VeskOutput>(outputConfiguration, sender, storage, shared_from_this());
}

} // namespace parvelo
