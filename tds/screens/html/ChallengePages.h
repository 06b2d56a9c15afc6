#pragma once

#include "platform/core/Result.h"
#include "tds/messages/CRes.h"

#include <QString>
#include <optional>

namespace parvelo::tds {

/// The HTML that one response carries.
struct ChallengePages {
    QString pageString;
    /// Shown in its place when the cardholder comes back from another application.
    std::optional<QString> returnFromOobPage;

    /// A refresh page that does not decode is left out.
    [[nodiscard]] static Result<ChallengePages> decode(const CRes& cRes);
};

} // namespace parvelo::tds
