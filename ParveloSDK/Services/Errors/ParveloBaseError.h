#pragma once

#include "ParveloSDK/Services/Errors/ParveloChainableError.h"
#include "platform/core/WireName.h"

#include <QString>

#include <optional>
#include <type_traits>
#include <utility>

namespace parvelo {

/// The codes of a product error: an enum whose values go into the chain code, and whose `wireNames`
/// spell its cases for the chain description.
template <class Code>
concept IParveloBaseErrorCode = std::is_enum_v<Code> && WireEnum<Code>;

/// The base of the product's errors. A subclass inherits the constructor and names its prefix.
template <IParveloBaseErrorCode Code>
class ParveloBaseError : public virtual ParveloChainableError {
public:
    explicit ParveloBaseError(Code errorCode, std::optional<Error> underlyingError = std::nullopt,
                              std::optional<QString> failureReason = std::nullopt)
        : m_errorCode(errorCode)
        , m_underlyingError(std::move(underlyingError))
        , m_failureReason(std::move(failureReason))
    {
    }

    [[nodiscard]] Code errorCode() const { return m_errorCode; }

    [[nodiscard]] QString prefix() const override { return typeName(); }
    [[nodiscard]] int code() const override { return static_cast<int>(m_errorCode); }
    [[nodiscard]] QString codeDescription() const override { return wireName(m_errorCode); }
    [[nodiscard]] const std::optional<Error>& underlyingError() const override { return m_underlyingError; }
    [[nodiscard]] const std::optional<QString>& failureReason() const override { return m_failureReason; }

private:
    Code m_errorCode;
    std::optional<Error> m_underlyingError;
    std::optional<QString> m_failureReason;
};

} // namespace parvelo
