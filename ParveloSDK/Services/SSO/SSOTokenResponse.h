#pragma once

#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"
#include "platform/core/time/Seconds.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace parvelo {

/// The token endpoint's answer to a granted request.
struct SSOTokenResponse {
    QString accessToken;
    QString refreshToken;
    QString idToken;
    /// The access token's lifetime.
    Seconds expiresIn{0};

    /// The customer's id at single sign-on: the id token's subject.
    [[nodiscard]] std::optional<QString> ssoId() const;

    [[nodiscard]] static std::optional<SSOTokenResponse> fromRawValue(const QByteArray& data);
    [[nodiscard]] QByteArray rawValue() const;

    [[nodiscard]] static SSOTokenResponse fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
    bool operator==(const SSOTokenResponse&) const = default;
};

} // namespace parvelo
