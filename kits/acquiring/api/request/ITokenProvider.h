#pragma once

#include "platform/core/Result.h"

#include <QString>

#include <map>

namespace parvelo::acquiring {

/// The merchant's hook that signs requests. Without one, no request carries a "Token".
class ITokenProvider {
public:
    virtual ~ITokenProvider() = default;

    /// Answers exactly once, now or later, on any thread. An error goes to the caller of the request as it is.
    virtual void provideToken(const std::map<QString, QString>& requestParameters, Completion<QString> completion) = 0;
};

} // namespace parvelo::acquiring
