#include "ParveloSDK/Model/ParveloSettings.h"

#include "ParveloSDK/Model/Settings/SettingsCheck.h"

#include <QFile>

#include <utility>

namespace parvelo {

namespace {

void checkRequiredServices(const ParveloSettings& settings, SettingsCheck& check)
{
    check.address("backend.baseUrl", settings.backend.baseUrl);
    check.address("sso.baseUrl", settings.sso.baseUrl);

    check.address("configuration.baseUrl", settings.configuration.baseUrl);
    check.address("configuration.contractUrl", settings.configuration.contractUrl);
    check.address("configuration.supportChatUrl", settings.configuration.supportChatUrl);

    check.address("pinning.pinsUrl", settings.pinning.pinsUrl);
    check.certificate("pinning.serviceRootCertificate", settings.pinning.serviceRootCertificate);
    for (const QString& root : settings.pinning.trustedRootCertificates) {
        check.certificate("pinning.trustedRootCertificates", root);
    }

    check.address("acquiring.baseUrl", settings.acquiring.baseUrl);
}

void checkOptionalServices(const ParveloSettings& settings, SettingsCheck& check)
{
    if (settings.threeDSecure) {
        check.text("threeDSecure.certificatesFolder", settings.threeDSecure->certificatesFolder);
    }
    if (settings.logUpload) {
        check.address("logUpload.baseUrl", settings.logUpload->baseUrl);
    }
    if (settings.analytics) {
        check.address("analytics.url", settings.analytics->url);
        check.text("analytics.apiKey", settings.analytics->apiKey);
    }
    if (settings.suggestions) {
        check.address("suggestions.baseUrl", settings.suggestions->baseUrl);
    }
    if (settings.antiFraud) {
        check.text("antiFraud.apiKey", settings.antiFraud->apiKey);
        check.text("antiFraud.domain", settings.antiFraud->domain);
    }
}

} // namespace

Result<ParveloSettings, ParveloSettingsError> ParveloSettings::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::unexpected(ParveloSettingsError{.problem = "Cannot read " + path + ": " + file.errorString()});
    }
    return parse(file.readAll());
}

Result<ParveloSettings, ParveloSettingsError> ParveloSettings::parse(const QByteArray& json)
{
    auto settings = decodeJson<ParveloSettings>(json);
    if (!settings) {
        return std::unexpected(ParveloSettingsError{settings.error().path, settings.error().detail});
    }
    if (const auto validity = settings->validate(); !validity) {
        return std::unexpected(validity.error());
    }
    return *std::move(settings);
}

Result<void, ParveloSettingsError> ParveloSettings::validate() const
{
    SettingsCheck check;
    checkRequiredServices(*this, check);
    checkOptionalServices(*this, check);
    return check.result();
}

ParveloSettings ParveloSettings::fromJson(JsonReader& reader)
{
    return {
        .backend = reader.required<ServiceSettings>("backend"),
        .sso = reader.required<ServiceSettings>("sso"),
        .configuration = reader.required<ConfigurationSettings>("configuration"),
        .pinning = reader.required<PinningSettings>("pinning"),
        .acquiring = reader.required<AcquiringSettings>("acquiring"),
        .threeDSecure = reader.optional<ThreeDSecureSettings>("threeDSecure"),
        .logUpload = reader.optional<ServiceSettings>("logUpload"),
        .analytics = reader.optional<AnalyticsSettings>("analytics"),
        .suggestions = reader.optional<ServiceSettings>("suggestions"),
        .antiFraud = reader.optional<AntiFraudSettings>("antiFraud"),
    };
}

} // namespace parvelo
