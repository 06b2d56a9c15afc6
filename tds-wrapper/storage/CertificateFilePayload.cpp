/*
 * Decodes the JSON list of shipped certificates into a map from target to file details. Each
 * element of "payloads" supplies both the key and the value, and any decoding failure ends in an
 * empty map.
 */
#include "tds-wrapper/storage/CertificateFilePayload.h"

#include "platform/core/json/JsonReader.h"
#include "platform/core/time/Dates.h"

namespace parvelo::tds_wrapper {

namespace {

QDateTime readNotAfterDate(JsonReader reader)
{
    // The pattern expects the zone offset directly after the seconds, with no space between.
    const auto date = parseDate(reader.value<QString>(), "yyyy-MM-dd HH:mm:ssZZZZZ");
    if (!date)
        reader.fail("The date is invalid.");
    // The null date merely fills the return value after the failure has been reported.
    return date.value_or(QDateTime());
}

struct DecodingCertificates {
    CertificateFilesMap payloads;

    static DecodingCertificates fromJson(JsonReader& reader)
    {
        DecodingCertificates file;
        for (JsonReader& entry : reader.member("payloads").elements()) {
            const CertificateTarget target{
                .type = entry.required<CertificateType>("type"),
                .directoryServerID = entry.required<QString>("directoryServerID"),
            };
            // Assignment through the key lets a repeated target overwrite the earlier entry, where
            // `emplace` would keep it.
            file.payloads[target] = {
                .filename = entry.required<QString>("filename"),
                .fileExtension = entry.required<QString>("fileExtension"),
                .notAfterDate = readNotAfterDate(entry.member("notAfterDate")),
                .algorithm = entry.required<CertificateAlgorithm>("algorithm"),
                .sha256Fingerprint = entry.required<QString>("sha256Fingerprint"),
            };
        }
        return file;
    }
};

} // namespace

CertificateFilesMap decodeCertificateFilesMap(const QByteArray& json)
{
    // Callers cannot tell a broken list from an empty one, as both give an empty map.
    return decodeJson<DecodingCertificates>(json).value_or(DecodingCertificates()).payloads;
}

} // namespace parvelo::tds_wrapper
