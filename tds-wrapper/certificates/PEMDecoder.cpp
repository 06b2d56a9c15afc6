/*
 * Cuts the first certificate block out of a PEM text, strips what is not Base64 and decodes the
 * rest. A missing block and undecodable Base64 end in the same failure.
 */
#include "tds-wrapper/certificates/PEMDecoder.h"

#include "platform/core/encoding/Base64.h"

#include <QRegularExpression>

namespace parvelo::tds_wrapper {

Result<QByteArray, PEMDecoder::Failure> PEMDecoder::decode(const QByteArray& pem)
{
    // The lazy `.*?` stops at the first END marker, so a chain yields its first certificate, and
    // the dot option lets the block span several lines.
    static const QRegularExpression firstBlock("-----BEGIN CERTIFICATE-----(.*?)-----END CERTIFICATE-----",
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression outsideBase64("[^A-Za-z0-9+/=]");

    const QRegularExpressionMatch block = firstBlock.match(QString::fromLatin1(pem));
    const auto der = decodeBase64(block.captured(1).remove(outsideBase64));
    if (!block.hasMatch() || !der)
        return std::unexpected(Failure::givenDataIsNotInPEMFormat);
    return *der;
}

ErrorInfo errorInfo(PEMDecoder::Failure failure)
{
    return {.domain = "PEMDecoder.Failure", .code = static_cast<int>(failure)};
}

} // namespace parvelo::tds_wrapper
