#pragma once

#include "tds-wrapper/storage/BundleDataProvider.h"
#include "tds-wrapper/storage/CertificateFilePayload.h"

namespace parvelo::tds_wrapper {

/// Reads the payload file that lists the shipped certificates.
struct CertificateFilesMapProvider {
    BundleDataProvider bundleDataProvider;
    /// Without the ".json".
    QString filename;

    /// Empty if the file is missing or bad.
    [[nodiscard]] CertificateFilesMap certificateFilesMap() const;
};

} // namespace parvelo::tds_wrapper
