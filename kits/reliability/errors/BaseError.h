#pragma once

#include "kits/reliability/errors/ChainableError.h"
#include "platform/core/WireName.h"

#include <QString>
#include <QVariantMap>

#include <optional>
#include <type_traits>
#include <utility>

namespace parvelo::reliability {

/// The codes of a kit error: an enum that counts from 0, with `wireNames` that spell its cases.
template <class Code>
concept IBaseErrorCode = std::is_enum_v<Code> && WireEnum<Code>;

/// The base of the kit's errors. A subclass only inherits the constructor; its name is the error's domain.
template <IBaseErrorCode CodeType>
class BaseError : public ChainableError {
public:
    using Code = CodeType;

    explicit BaseError(Code code, std::optional<Error> underlyingError = std::nullopt,
                       std::optional<QString> failureReason = std::nullopt, QVariantMap parameters = {})
        : m_code(code)
        , m_underlyingError(std::move(underlyingError))
        , m_failureReason(std::move(failureReason))
        , m_parameters(std::move(parameters))
    {
    }

    [[nodiscard]] Code code() const { return m_code; }

    [[nodiscard]] int errorCode() const override { return static_cast<int>(m_code); }
    [[nodiscard]] const std::optional<Error>& underlyingError() const override { return m_underlyingError; }
    [[nodiscard]] const std::optional<QString>& failureReason() const override { return m_failureReason; }
    [[nodiscard]] QString codeDescription() const override { return wireName(m_code); }
    [[nodiscard]] const QVariantMap& parameters() const override { return m_parameters; }

private:
    Code m_code;
    std::optional<Error> m_underlyingError;
    std::optional<QString> m_failureReason;
    QVariantMap m_parameters;
};

} // namespace parvelo::reliability
