/*
 * Writes DER bytes as PEM: encodeBody splits the Base64 text into lines, and encode sets the begin
 * and end lines around them.
 */
#include "kits/pinning/trust/Base64CertificateEncoder.h"

#include "platform/core/encoding/Base64.h"

#include <QStringList>

namespace parvelo::pinning {

namespace {

constexpr qsizetype lineLength = 64;

} // namespace

QString Base64CertificateEncoder::encode(const QByteArray& der) const
{
    return "-----BEGIN CERTIFICATE-----\n" + encodeBody(der) + "\n-----END CERTIFICATE-----";
}

QString Base64CertificateEncoder::encodeBody(const QByteArray& der)
{
    const QString text = encodeBase64(der);
    QStringList lines;
    // mid stops at the end of the text, so 100 characters give lines of 64 and 36.
    for (qsizetype start = 0; start < text.size(); start += lineLength) {
        lines.append(text.mid(start, lineLength));
    }
    return lines.join("\r\n");
}

} // namespace parvelo::pinning
