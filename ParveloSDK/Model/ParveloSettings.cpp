#include "ParveloSDK/Model/ParveloSettings.h"

#include "ParveloSDK/Model/Settings/SettingsCheck.h"
#include "ParveloSDK/Model/Settings/SettingsJson.h"
#include "platform/core/DeveloperLog.h"

#include <QFile>

#include <utility>

namespace parvelo {

namespace {

void checkRequiredServices(const ParveloSettings& settings, SettingsCheck& check)
{
    check.address("backend.baseUrl", settings.backend.baseUrl);
    check.addressWithPath("sso.baseUrl", settings.sso.baseUrl, "/auth", SettingsCheck::Use::asBase);

    check.address("configuration.baseUrl", settings.configuration.baseUrl);
    check.address("configuration.contractUrl", settings.configuration.contractUrl);
    check.address("configuration.supportChatUrl", settings.configuration.supportChatUrl);

    // The list is asked of this very address, and "/v1/" is not where the service answers.
    check.addressWithPath("pinning.pinsUrl", settings.pinning.pinsUrl, "/v1", SettingsCheck::Use::asItIs);
    check.certificate("pinning.serviceRootCertificate", settings.pinning.serviceRootCertificate);
    for (const QString& root : settings.pinning.trustedRootCertificates) {
        check.certificate("pinning.trustedRootCertificates", root);
    }

    check.address("acquiring.baseUrl", settings.acquiring.baseUrl);
    check.address("acquiring.configBaseUrl", settings.acquiring.configBaseUrl);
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

/// A misspelt member is ignored, and the member it was meant to be is missing or left out: "analytic" switches
/// analytics off.
void warnOfUnknownMembers(const QStringList& members)
{
    for (const QString& member : members) {
        qCWarning(developerLog).noquote()
            << QStringLiteral("ParveloSDK settings: \"%1\" is not a member of the settings; it is ignored.")
                   .arg(member);
    }
}

void warnOfOmissions(const ParveloSettings& settings)
{
    if (!settings.analytics) {
        qCWarning(developerLog).noquote()
            << "ParveloSDK settings: there is no \"analytics\" section, so no product events are sent.";
    }
}

} // namespace

Result<ParveloSettings, ParveloSettingsError> ParveloSettings::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::unexpected(ParveloSettingsError{.problem = "Cannot read " + path + ": " + file.errorString()});
    }
    auto settings = parse(file.readAll());
    if (!settings && settings.error().field.isEmpty()) {
        // The whole text is at fault, so the file is named as a member would be.
        settings.error().problem = path + ": " + settings.error().problem;
    }
    return settings;
}

Result<ParveloSettings, ParveloSettingsError> ParveloSettings::parse(const QByteArray& json)
{
    const auto document = Json::parse(json);
    if (!document) {
        return std::unexpected(ParveloSettingsError{document.error().path, document.error().detail});
    }
    JsonReader reader(*document);
    reader.recordLookUps();
    auto settings = reader.value<ParveloSettings>();
    warnOfUnknownMembers(reader.unreadMembers());
    if (const auto& error = reader.error()) {
        return std::unexpected(ParveloSettingsError{error->path, error->detail});
    }
    if (const auto validity = settings.validate(); !validity) {
        return std::unexpected(validity.error());
    }
    warnOfOmissions(settings);
    return settings;
}

Result<void, ParveloSettingsError> ParveloSettings::validate() const
{
    SettingsCheck check;
    checkRequiredServices(*this, check);
    checkOptionalServices(*this, check);
    check.span("requestTimeout", requestTimeout);
    return check.result();
}

} // namespace parvelo
