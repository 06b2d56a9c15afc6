#pragma once

#include "ParveloSDK/Services/SSO/SSOTokenResponse.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace parvelo {

/// What is kept of a sign-in between flows. Usable from any thread; what cannot be read is none.
class ISSOCredentialStorage {
public:
    virtual ~ISSOCredentialStorage() = default;

    /// The refresh token.
    [[nodiscard]] virtual std::optional<QString> credentials() const = 0;
    [[nodiscard]] virtual std::optional<QString> phoneNumber() const = 0;
    [[nodiscard]] virtual std::optional<QString> ssoId() const = 0;

    // None deletes the item.
    virtual void setCredentials(const std::optional<QString>& refreshToken) = 0;
    virtual void setPhoneNumber(const std::optional<QString>& phoneNumber) = 0;
    virtual void setSsoId(const std::optional<QString>& ssoId) = 0;

    /// Counts the times that the process has forgotten the sign-in, by `clear` or a logout. An answer to a request
    /// sent before the count moved on belongs to a sign-in that has gone, and is not kept.
    [[nodiscard]] virtual std::uint64_t forgettings() const = 0;

    /// Keeps the sign-in that the exchange of an SMS code answered. If the sign-in has been forgotten since the count
    /// `forgettings` gave as the code was sent, it lasts only as long as this storage, and this gives false.
    virtual bool storeSignIn(const SSOTokenResponse& response, const QString& phoneNumber,
                             std::uint64_t forgettings) = 0;

    /// Takes renewed tokens, unless the session that `sentRefreshToken` belonged to has ended or been replaced. If the
    /// sign-in has been forgotten since the count `forgettings` gave as the token was sent, they last only as long as
    /// this storage.
    virtual void storeRenewal(const QString& sentRefreshToken, const SSOTokenResponse& response,
                              std::uint64_t forgettings) = 0;

    /// Forgets the sign-in.
    virtual void clear() = 0;
    /// True once `clear` has failed to delete the refresh token, or an answer has come after a forgetting. This
    /// storage no longer gives the keychain's token out, but the next flow's would.
    [[nodiscard]] virtual bool hasUndeletedCredentials() const = 0;
};

/// The phone number of whoever is signed in, empty if it was not kept; none when nobody is.
[[nodiscard]] inline std::optional<QString> signedInPhoneNumber(const ISSOCredentialStorage& storage)
{
    return storage.credentials() ? std::optional(storage.phoneNumber().value_or(QString())) : std::nullopt;
}

} // namespace parvelo
