/*
 * Gzips bytes, but hands empty input back as it is, without calling `gzip`.
 */
#include "kits/reliability/logging/upload/GzipAdapter.h"

#include "platform/core/encoding/Compression.h"

namespace parvelo::reliability {

Result<QByteArray> GzipAdapter::compress(const QByteArray& bytes) const
{
    return bytes.isEmpty() ? bytes : gzip(bytes);
}

} // namespace parvelo::reliability
