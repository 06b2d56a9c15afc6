#pragma once

#include "platform/core/Url.h"

#include <QString>
#include <optional>

namespace parvelo {

/// Where the sign-in page sends its outcome.
inline constexpr char ssoRedirectUri[] = "bnplsdk://auth/callback";

/// Reads the query of the sign-in page's final redirect. Of repeated items only the first counts.
namespace SSOCallbackParser {

struct Grant {
    QString code;
    QString sessionState;
    bool operator==(const Grant&) const = default;
};

struct Refusal {
    QString error;
    std::optional<QString> description;
    bool operator==(const Refusal&) const = default;
};

[[nodiscard]] std::optional<Grant> parse(const QueryItems& items);
[[nodiscard]] std::optional<Refusal> parseError(const QueryItems& items);

} // namespace SSOCallbackParser

} // namespace parvelo
