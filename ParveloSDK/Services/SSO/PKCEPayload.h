#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace parvelo {

/// The proof key of one sign-in attempt (RFC 7636, method S256). The challenge goes out with the
/// link registration, the verifier with the code exchange.
struct PKCEPayload {
    QString codeVerifier;
    QString codeChallenge;

    /// A new pair; none if the secure random generator fails.
    [[nodiscard]] static std::optional<PKCEPayload> make();
    [[nodiscard]] static QString codeChallengeFor(const QByteArray& verifier);
};

} // namespace parvelo
