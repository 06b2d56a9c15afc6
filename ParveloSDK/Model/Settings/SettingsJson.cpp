#include "ParveloSDK/Model/Settings/SettingsJson.h"

namespace parvelo {

ServiceSettings JsonDecoder<ServiceSettings>::decode(JsonReader& reader)
{
    return {.baseUrl = reader.required<QUrl>("baseUrl")};
}

ConfigurationSettings JsonDecoder<ConfigurationSettings>::decode(JsonReader& reader)
{
    return {
        .baseUrl = reader.required<QUrl>("baseUrl"),
        .contractUrl = reader.required<QUrl>("contractUrl"),
        .supportChatUrl = reader.required<QUrl>("supportChatUrl"),
    };
}

PinningSettings JsonDecoder<PinningSettings>::decode(JsonReader& reader)
{
    return {
        .pinsUrl = reader.required<QUrl>("pinsUrl"),
        .serviceRootCertificate = reader.required<QString>("serviceRootCertificate"),
        .trustedRootCertificates = reader.optional<QStringList>("trustedRootCertificates").value_or(QStringList()),
        .fallbackPinsFile = reader.optional<QString>("fallbackPinsFile"),
    };
}

AnalyticsSettings JsonDecoder<AnalyticsSettings>::decode(JsonReader& reader)
{
    return {
        .url = reader.required<QUrl>("url"),
        .apiKey = reader.required<QString>("apiKey"),
    };
}

AntiFraudSettings JsonDecoder<AntiFraudSettings>::decode(JsonReader& reader)
{
    return {
        .apiKey = reader.required<QString>("apiKey"),
        .domain = reader.required<QString>("domain"),
    };
}

AcquiringSettings JsonDecoder<AcquiringSettings>::decode(JsonReader& reader)
{
    AcquiringSettings settings{.baseUrl = reader.required<QUrl>("baseUrl")};
    // Files written before the member existed lack it; nothing is sent to it, and the service is of its kind.
    settings.configBaseUrl =
        reader.contains("configBaseUrl") ? reader.required<QUrl>("configBaseUrl") : settings.baseUrl;
    return settings;
}

ThreeDSecureSettings JsonDecoder<ThreeDSecureSettings>::decode(JsonReader& reader)
{
    return {.certificatesFolder = reader.required<QString>("certificatesFolder")};
}

ParveloSettings JsonDecoder<ParveloSettings>::decode(JsonReader& reader)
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
        // A null is no way of leaving the member out.
        .requestTimeout = reader.contains("requestTimeout") ? Seconds(reader.required<double>("requestTimeout"))
                                                            : ParveloSettings().requestTimeout,
    };
}

} // namespace parvelo
