#pragma once

#include "platform/core/Error.h"

#include <QString>

#include <optional>

namespace parvelo {

/// A product error: one link of a chain that runs down to the failure that caused it.
/// It converts to `Error`, so any link can be another's underlying error.
class ParveloChainableError {
public:
    virtual ~ParveloChainableError() = default;

    /// The short upper-case name of the error class, such as "OSE".
    [[nodiscard]] virtual QString prefix() const = 0;
    [[nodiscard]] virtual int code() const = 0;
    [[nodiscard]] virtual QString codeDescription() const = 0;
    [[nodiscard]] virtual const std::optional<Error>& underlyingError() const = 0;
    [[nodiscard]] virtual const std::optional<QString>& failureReason() const = 0;

    /// The unqualified name of the error's class.
    [[nodiscard]] QString typeName() const;

    /// "OSE2-BRKRS1-NSURLED-1009", which the error screens show for the customer to quote.
    [[nodiscard]] QString chainCode() const;
    /// "BRKOrderServiceError(networking) - BRKResponseError(1) - NSURLErrorDomain(-1009)"
    [[nodiscard]] QString chainDescription() const;
    /// The reasons of all links that have one, joined by " | ".
    [[nodiscard]] std::optional<QString> chainedFailureReason() const;
    /// The last link. A chain of one gives a plain error with this one's texts.
    [[nodiscard]] Error rootError() const;

    /// The chain as one error: its domain is the chain code, and its code is always 1.
    [[nodiscard]] ErrorInfo errorInfo() const;

    /// The first link that is a `T`, starting with this one; valid while this error lives. The search
    /// ends at the first link that is not a product error.
    template <class T>
    [[nodiscard]] const T* firstError() const
    {
        const auto* self = dynamic_cast<const T*>(this);
        return self ? self : firstUnderlyingError<T>();
    }

    /// The same search, starting below this link.
    template <class T>
    [[nodiscard]] const T* firstUnderlyingError() const
    {
        if (const ParveloChainableError* next = nextLink()) {
            return next->firstError<T>();
        }
        return underlyingError() ? underlyingError()->as<T>() : nullptr;
    }

private:
    /// The underlying error, if it is a product error.
    [[nodiscard]] const ParveloChainableError* nextLink() const;
    [[nodiscard]] ErrorInfo infoWithoutRoot() const;
};

} // namespace parvelo
