#pragma once

#include "platform/core/json/JsonReader.h"
#include "tds-wrapper/certificates/Certificate.h"

namespace parvelo::tds_wrapper {

/// The stored form of a downloaded certificate. Its target is the key it is stored under.
struct PersistingModel {
    CertificateAlgorithm algorithm;
    QString sha256Fingerprint;
    QDateTime notAfterDate;
    QByteArray data;
    QUrl url;

    [[nodiscard]] static PersistingModel fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

} // namespace parvelo::tds_wrapper
