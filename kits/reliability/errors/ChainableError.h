#pragma once

#include "platform/core/Error.h"

#include <QString>
#include <QVariantMap>

#include <optional>
#include <type_traits>

namespace parvelo::reliability {

/// An error of this kit: one link of a chain that runs down to the failure that caused it.
/// It converts to `Error`, so any link can be another's underlying error.
class ChainableError {
public:
    virtual ~ChainableError() = default;

    [[nodiscard]] virtual int errorCode() const = 0;
    [[nodiscard]] virtual const std::optional<Error>& underlyingError() const = 0;
    [[nodiscard]] virtual const std::optional<QString>& failureReason() const = 0;
    /// The name of the code's case.
    [[nodiscard]] virtual QString codeDescription() const = 0;
    [[nodiscard]] virtual const QVariantMap& parameters() const = 0;

    /// The name of the error's class.
    [[nodiscard]] QString errorDomain() const;
    /// "VeskOutputError(sendLogsFailed)"
    [[nodiscard]] QString ownDescription() const;
    /// "VeskOutputError(sendLogsFailed) - NSURLErrorDomain(-1009)"
    [[nodiscard]] QString chainDescription() const;
    /// The reasons from this link inwards, joined by " | ".
    [[nodiscard]] std::optional<QString> chainFailureReason() const;
    /// The first underlying error that is not a link itself.
    [[nodiscard]] std::optional<Error> rootUnderlyingError() const;
    [[nodiscard]] QVariantMap errorUserInfo() const;
    /// Describes the whole chain as one error, whose code is always 1.
    [[nodiscard]] QString description() const;
    [[nodiscard]] ErrorInfo errorInfo() const;

    /// The first `E` along the chain, starting with this link, that has `code` if one is given. The search
    /// ends at the first error that is not a link. The result is valid while this error lives.
    template <class E>
    [[nodiscard]] const E* firstError(std::optional<int> code = std::nullopt) const
    {
        if constexpr (std::is_class_v<E>) {
            const auto* self = dynamic_cast<const E*>(this);
            if (self && (!code || code == errorCode())) {
                return self;
            }
        }
        if (const ChainableError* next = nextLink()) {
            return next->firstError<E>(code);
        }
        const std::optional<Error>& root = underlyingError();
        return root && (!code || code == root->code()) ? root->as<E>() : nullptr;
    }

private:
    [[nodiscard]] const ChainableError* nextLink() const;
};

} // namespace parvelo::reliability
