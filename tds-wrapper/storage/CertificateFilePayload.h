#pragma once

#include "tds-wrapper/certificates/Certificate.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <map>

namespace parvelo::tds_wrapper {

/// What the payload file says about one certificate file beside it.
struct CertificateFilePayload {
    QString filename;
    QString fileExtension;
    QDateTime notAfterDate;
    CertificateAlgorithm algorithm;
    QString sha256Fingerprint;
};

using CertificateFilesMap = std::map<CertificateTarget, CertificateFilePayload>;

/// Reads a payload file. One bad entry voids all of them; of two entries for one target the later holds.
[[nodiscard]] CertificateFilesMap decodeCertificateFilesMap(const QByteArray& json);

} // namespace parvelo::tds_wrapper
