#include "ParveloSDK/Model/ParveloSettings.h"

#include "ParveloSDK/Model/Settings/SettingsCheck.h"
#include "ParveloSDK/Model/Settings/SettingsJson.h"
#include "platform/core/DeveloperLog.h"
#include "platform/store/Files.h"

#include <utility>

namespace parvelo {

namespace {

void checkRequiredServices(const ParveloSettings& settings, SettingsCheck& check)
{
    check.root("backend.baseUrl", settings.backend.baseUrl);
    check.addressWithPath("sso.baseUrl", settings.sso.baseUrl, "/auth", SettingsCheck::Use::asBase);

    check.root("configuration.baseUrl", settings.configuration.baseUrl);
    check.address("configuration.contractUrl", settings.configuration.contractUrl);
    check.address("configuration.supportChatUrl", settings.configuration.supportChatUrl);

    // The list is asked of this very address, and "/v1/" is not where the service answers.
    check.addressWithPath("pinning.pinsUrl", settings.pinning.pinsUrl, "/v1", SettingsCheck::Use::asItIs);
    check.rootCertificate("pinning.serviceRootCertificate", settings.pinning.serviceRootCertificate);
    const QStringList& roots = settings.pinning.trustedRootCertificates;
    for (qsizetype index = 0; index < roots.size(); ++index) {
        check.rootCertificate(QStringLiteral("pinning.trustedRootCertificates[%1]").arg(index), roots[index]);
    }
    if (settings.pinning.fallbackPinsFile) {
        check.pinsFile("pinning.fallbackPinsFile", *settings.pinning.fallbackPinsFile,
                       pinning::HostsAndPinsRules::pinning(settings.pinnedServers()));
    }

    // The acquiring kit is given their hosts and ports alone.
    check.root("acquiring.baseUrl", settings.acquiring.baseUrl);
    check.root("acquiring.configBaseUrl", settings.acquiring.configBaseUrl);
}

void checkOptionalServices(const ParveloSettings& settings, SettingsCheck& check)
{
    if (settings.threeDSecure) {
        check.existingFolder("threeDSecure.certificatesFolder", settings.threeDSecure->certificatesFolder);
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
void warnOfUnknownMembers(QStringList members)
{
    members.removeDuplicates();
    for (const QString& member : members) {
        qCWarning(developerLog).noquote()
            << QStringLiteral("ParveloSDK settings: \"%1\" is not a member of the settings; it is ignored.")
                   .arg(member);
    }
}

/// A file edited by hand may give a member twice, and the one that counts is then not the one that is seen last.
void warnOfRepeatedMembers(const QStringList& members)
{
    for (const QString& member : members) {
        qCWarning(developerLog).noquote()
            << QStringLiteral("ParveloSDK settings: \"%1\" is given more than once; only the first is read.")
                   .arg(member);
    }
}

void warnOfOmissions(const ParveloSettings& settings, const Json& document)
{
    if (!JsonReader(document).member("acquiring").contains("configBaseUrl")) {
        qCWarning(developerLog).noquote() << "ParveloSDK settings: there is no \"acquiring.configBaseUrl\", so "
                                             "\"acquiring.baseUrl\" stands in for it.";
    }
    if (!settings.analytics) {
        qCWarning(developerLog).noquote()
            << "ParveloSDK settings: there is no \"analytics\" section, so no product events are sent.";
    }
}

} // namespace

Result<ParveloSettings, ParveloSettingsError> ParveloSettings::load(const QString& path)
{
    const auto bytes = store::readFile(path, maxFileSize);
    if (!bytes) {
        return std::unexpected(ParveloSettingsError{.problem = "Cannot read " + bytes.error().localizedDescription()});
    }
    auto settings = parse(*bytes);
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
    // Each member would be missing from anything else, and each of its own be unknown.
    if (!document->asObject()) {
        return std::unexpected(ParveloSettingsError{.problem = "The settings must be a JSON object, {…}."});
    }
    JsonReader reader(*document);
    reader.recordLookUps();
    auto settings = reader.value<ParveloSettings>();
    warnOfUnknownMembers(reader.unreadMembers());
    warnOfRepeatedMembers(reader.repeatedMembers());
    if (const auto& error = reader.error()) {
        return std::unexpected(ParveloSettingsError{error->path, error->detail});
    }
    if (const auto validity = settings.validate(); !validity) {
        return std::unexpected(validity.error());
    }
    warnOfOmissions(settings, *document);
    return settings;
}

QList<std::pair<QString, QUrl>> ParveloSettings::pinnedServers() const
{
    QList<std::pair<QString, QUrl>> servers{
        {"backend.baseUrl", backend.baseUrl},
        {"sso.baseUrl", sso.baseUrl},
        {"configuration.baseUrl", configuration.baseUrl},
        {"configuration.contractUrl", configuration.contractUrl},
        {"acquiring.baseUrl", acquiring.baseUrl},
        {"acquiring.configBaseUrl", acquiring.configBaseUrl},
    };
    if (logUpload) {
        servers.append({"logUpload.baseUrl", logUpload->baseUrl});
    }
    if (suggestions) {
        // The customer's name, address and e-mail go there over the pinned session.
        servers.append({"suggestions.baseUrl", suggestions->baseUrl});
    }
    return servers;
}

Result<void, ParveloSettingsError> ParveloSettings::validate() const
{
    SettingsCheck check;
    checkRequiredServices(*this, check);
    checkOptionalServices(*this, check);
    check.span("requestTimeout", requestTimeout, shortestRequestTimeout, longestRequestTimeout);
    return check.result();
}

} // namespace parvelo
