/*
 * Splits a compact text at its dots, decodes the segments and checks the header. The checks run
 * from the framing inwards, and the first to fail decides the error. The encoded and decoded lists
 * keep the same order, so an index means the same segment in both.
 */
#include "platform/crypto/jose/CompactMessage.h"

#include "platform/core/encoding/Base64.h"
#include "platform/core/json/JsonReader.h"

namespace parvelo::crypto {

Result<CompactMessage, JoseError> CompactMessage::parse(const QByteArray& text, qsizetype segmentCount)
{
    CompactMessage message{.encodedSegments = text.split('.')};
    // split keeps empty parts, so "a..b" counts as three segments.
    if (message.encodedSegments.size() != segmentCount)
        return std::unexpected(JoseError::invalidCompactSerialization);

    for (const QByteArray& encoded : std::as_const(message.encodedSegments)) {
        const auto segment = decodeBase64Url(QString::fromLatin1(encoded));
        if (!segment)
            return std::unexpected(JoseError::invalidCompactSerialization);
        message.segments.append(*segment);
    }

    // Even an empty text splits into one part, so there is a first segment to read.
    message.header = Json::parse(message.segments.constFirst()).value_or(Json());
    if (!message.header.asObject())
        return std::unexpected(JoseError::invalidHeader);
    if (!JsonReader(message.header).repeatedMembers().isEmpty())
        return std::unexpected(JoseError::repeatedHeaderMember);
    if (message.header.asObject()->contains("crit"))
        return std::unexpected(JoseError::criticalExtensionNotUnderstood);
    return message;
}

} // namespace parvelo::crypto
