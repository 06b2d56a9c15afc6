/*
 * Builds the sections of the settings from a JsonReader placed on the section's object. Addresses
 * are read straight as QUrl, and keys, certificates and paths as plain text. Whether an address is
 * https, a certificate is an authority's or a file exists is left to SettingsCheck.
 */
#include "ParveloSDK/Model/Settings/ServiceSettings.h"

namespace parvelo {

ServiceSettings ServiceSettings::fromJson(JsonReader& reader)
{
    return {.baseUrl = reader.required<QUrl>("baseUrl")};
}

ConfigurationSettings ConfigurationSettings::fromJson(JsonReader& reader)
{
    return {
        .baseUrl = reader.required<QUrl>("baseUrl"),
        .contractUrl = reader.required<QUrl>("contractUrl"),
        .supportChatUrl = reader.required<QUrl>("supportChatUrl"),
    };
}

// Both optional members may be absent, with different results: the roots become an empty list,
// while the file stays nullopt, so that ParveloSettings::validate checks no pins file.
PinningSettings PinningSettings::fromJson(JsonReader& reader)
{
    return {
        .pinsUrl = reader.required<QUrl>("pinsUrl"),
        .serviceRootCertificate = reader.required<QString>("serviceRootCertificate"),
        .trustedRootCertificates = reader.optional<QStringList>("trustedRootCertificates").value_or(QStringList()),
        .fallbackPinsFile = reader.optional<QString>("fallbackPinsFile"),
    };
}

AnalyticsSettings AnalyticsSettings::fromJson(JsonReader& reader)
{
    return {
        .url = reader.required<QUrl>("url"),
        .apiKey = reader.required<QString>("apiKey"),
    };
}

AntiFraudSettings AntiFraudSettings::fromJson(JsonReader& reader)
{
    return {
        .apiKey = reader.required<QString>("apiKey"),
        .domain = reader.required<QString>("domain"),
    };
}

AcquiringSettings AcquiringSettings::fromJson(JsonReader& reader)
{
    return {
        .baseUrl = reader.required<QUrl>("baseUrl"),
    };
}

ThreeDSecureSettings ThreeDSecureSettings::fromJson(JsonReader& reader)
{
    return {.certificatesFolder = reader.required<QString>("certificatesFolder")};
}

} // namespace parvelo
