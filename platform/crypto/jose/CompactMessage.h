#pragma once

#include "platform/core/Result.h"
#include "platform/core/json/Json.h"
#include "platform/crypto/jose/JoseError.h"

#include <QByteArray>
#include <QByteArrayList>

namespace parvelo::crypto {

/// The framing that JWS and JWE share: base64url segments joined by ".", the first of them a JSON header.
struct CompactMessage {
    Json header;
    /// As they stand in the text, which is the form that signatures and tags cover.
    QByteArrayList encodedSegments;
    QByteArrayList segments;

    /// A header with "crit" is refused: it names extensions, and we understand none. So is one that names a member
    /// twice, at any depth (in its "epk", say), of which another reader could take the other.
    [[nodiscard]] static Result<CompactMessage, JoseError> parse(const QByteArray& text, qsizetype segmentCount);
};

} // namespace parvelo::crypto
