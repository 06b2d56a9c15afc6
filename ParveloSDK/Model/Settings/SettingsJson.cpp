/*
 * Decodes the settings file into ParveloSettings, section by section. Addresses pass through one
 * helper, which reads the text first and parses it itself, so that a bad one is refused with a
 * precise reason. Failures are left in the reader while decoding goes on with empty values;
 * ParveloSettings::parse looks at the reader's error before it uses or validates the result. Rules
 * on content, such as https only, are left to that validation.
 */
#include "ParveloSDK/Model/Settings/SettingsJson.h"

#include "platform/core/Url.h"

#include <QRegularExpression>

namespace parvelo {

namespace {

/// Why a text is no address at all, in the words of the other address mistakes.
QString whyNoAddress(const QString& text)
{
    static const QRegularExpression scheme(QStringLiteral(R"(\A[A-Za-z][A-Za-z0-9+.-]*://)"));
    static const QRegularExpression port(
        QStringLiteral(R"(\A[A-Za-z][A-Za-z0-9+.-]*://[^/?#]*:([^/?#:@\]]*)(?:[/?#]|\z))"));
    // Matches whatever is not printable ASCII, the space included.
    static const QRegularExpression unwritten(QStringLiteral(R"([\x00-\x20\x7f-\x{10ffff}])"));
    constexpr int highestPort = 65535;
    if (text.isEmpty()) {
        return QStringLiteral("The address is missing.");
    }
    if (!text.contains(scheme)) {
        return QStringLiteral("The address must be an absolute https URL.");
    }
    if (const auto match = port.match(text); match.hasMatch()) {
        bool isNumber = false;
        const int number = match.captured(1).toInt(&isNumber);
        if (!isNumber || number > highestPort) {
            return QStringLiteral("The port must be a number from 1 to 65535.");
        }
    }
    if (text.contains(unwritten)) {
        return QStringLiteral("The address must not hold a space, a control character or one outside ASCII: a path "
                              "writes them escaped, such as %20 for a space, and a host has none.");
    }
    return QStringLiteral("The address is not a valid URL.");
}

/// A member that is an address; a text that is none is refused with what is wanted.
QUrl address(JsonReader& reader, const QString& key)
{
    JsonReader member = reader.member(key);
    const QString text = member.value<QString>();
    // A failure to read the text is already recorded, and it is not an address mistake.
    if (member.error()) {
        return {};
    }
    const auto url = parseUrl(text);
    if (!url) {
        // Reported through the member's own reader, not the section's, so that the error belongs
        // to this key.
        member.fail(whyNoAddress(text));
    }
    return url.value_or(QUrl());
}

} // namespace

ServiceSettings JsonDecoder<ServiceSettings>::decode(JsonReader& reader)
{
    return {.baseUrl = address(reader, "baseUrl")};
}

ConfigurationSettings JsonDecoder<ConfigurationSettings>::decode(JsonReader& reader)
{
    return {
        .baseUrl = address(reader, "baseUrl"),
        .contractUrl = address(reader, "contractUrl"),
        .supportChatUrl = address(reader, "supportChatUrl"),
    };
}

// The certificates and the file's path are taken as plain text here; their PEM and the file's
// content are checked in validation.
PinningSettings JsonDecoder<PinningSettings>::decode(JsonReader& reader)
{
    return {
        .pinsUrl = address(reader, "pinsUrl"),
        .serviceRootCertificate = reader.required<QString>("serviceRootCertificate"),
        .trustedRootCertificates = reader.optional<QStringList>("trustedRootCertificates").value_or(QStringList()),
        .fallbackPinsFile = reader.optional<QString>("fallbackPinsFile"),
    };
}

AnalyticsSettings JsonDecoder<AnalyticsSettings>::decode(JsonReader& reader)
{
    return {
        .url = address(reader, "url"),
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

// The service's address must be read first, as the configuration host may copy it. Only an absent
// member is replaced: one that is present but malformed fails like other addresses. The result
// does not show which case it was, so warnOfOmissions looks at the document again.
AcquiringSettings JsonDecoder<AcquiringSettings>::decode(JsonReader& reader)
{
    AcquiringSettings settings{.baseUrl = address(reader, "baseUrl")};
    // Files written before the member existed lack it; nothing is sent to it, and the service is of its kind.
    settings.configBaseUrl = reader.contains("configBaseUrl") ? address(reader, "configBaseUrl") : settings.baseUrl;
    return settings;
}

ThreeDSecureSettings JsonDecoder<ThreeDSecureSettings>::decode(JsonReader& reader)
{
    return {.certificatesFolder = reader.required<QString>("certificatesFolder")};
}

// A required section must be there, while an absent optional one stays nullopt, which is what
// switches its service off. The time limit is not range-checked here: 90 decodes to 90 seconds and
// is then refused by validate, whose upper limit is 60. Left out, it takes the default of 40 from
// the struct itself, so that the number is kept in one place.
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
