/*
 * Converts a downloaded certificate to and from the JSON kept in the user defaults. Both
 * directions must agree on the member names, the nested algorithm object, the Base64 data and the
 * date's reference point, or entries already stored can no longer be read correctly.
 */
#include "tds-wrapper/storage/PersistingModel.h"

#include "platform/core/Url.h"
#include "platform/core/encoding/Base64.h"
#include "platform/core/time/Dates.h"

namespace parvelo::tds_wrapper {

namespace {

/// Stored dates count from 2001-01-01 00:00:00 UTC.
constexpr Seconds referenceDateSinceEpoch{978'307'200};

/// An algorithm is stored as the one known member of an object: {"rsa": {}}.
CertificateAlgorithm readAlgorithm(JsonReader reader)
{
    const bool isRsa = reader.contains(wireName(CertificateAlgorithm::rsa));
    const bool isEc = reader.contains(wireName(CertificateAlgorithm::ec));
    // Equal flags mean that both names are present or neither is, and both cases are refused.
    // Other members of the object are not looked at.
    if (isRsa == isEc)
        reader.fail("Invalid number of keys found, expected one.", JsonError::Kind::typeMismatch);

    const auto algorithm = isRsa ? CertificateAlgorithm::rsa : CertificateAlgorithm::ec;
    // The algorithm's value must be an object, but its content is ignored.
    reader.member(wireName(algorithm)).expect(Json::Kind::object);
    return algorithm;
}

QByteArray readBase64(JsonReader reader)
{
    const auto bytes = decodeBase64(reader.value<QString>());
    if (!bytes)
        reader.fail("The text is not Base64.");
    return bytes.value_or(QByteArray());
}

} // namespace

// The date is stored as seconds after the reference date, so 86400 reads as 2001-01-02 00:00:00
// UTC.
PersistingModel PersistingModel::fromJson(JsonReader& reader)
{
    return {
        .algorithm = readAlgorithm(reader.member("algorithm")),
        .sha256Fingerprint = reader.required<QString>("sha256Fingerprint"),
        .notAfterDate = dateFromEpoch(referenceDateSinceEpoch + Seconds(reader.required<double>("notAfterDate"))),
        .data = readBase64(reader.member("data")),
        .url = reader.required<QUrl>("url"),
    };
}

// Subtracts the reference date that `fromJson` adds; a date before 2001 therefore gets a negative
// number.
Json::Object PersistingModel::toJson() const
{
    return {
        {"algorithm", Json::Object{{wireName(algorithm), Json::Object{}}}},
        {"sha256Fingerprint", sha256Fingerprint},
        {"notAfterDate", (secondsSinceEpoch(notAfterDate) - referenceDateSinceEpoch).count()},
        {"data", encodeBase64(data)},
        {"url", absoluteString(url)},
    };
}

} // namespace parvelo::tds_wrapper
