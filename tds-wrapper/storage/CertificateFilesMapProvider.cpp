/*
 * Reads the named JSON list through the data provider and decodes it, with a missing file giving
 * an empty map.
 */
#include "tds-wrapper/storage/CertificateFilesMapProvider.h"

namespace parvelo::tds_wrapper {

CertificateFilesMap CertificateFilesMapProvider::certificateFilesMap() const
{
    const auto json = bundleDataProvider.data(filename, "json");
    return json ? decodeCertificateFilesMap(*json) : CertificateFilesMap();
}

} // namespace parvelo::tds_wrapper
