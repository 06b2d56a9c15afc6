/*
 * Turns a payment's bad end into text and into the general `ErrorInfo`, whose code is the enum's
 * own number. The description appends that of the underlying error when there is one.
 */
#include "kits/acquiring/api/errors/KorvoError.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

QString describe(KorvoError::Code code)
{
    switch (code) {
    case KorvoError::Code::timeout: return "Time or retries count is over";
    case KorvoError::Code::rejected: return "Payment failed";
    case KorvoError::Code::unknown: break;
    }
    return "Unknown error";
}

} // namespace

std::optional<KorvoError::Code> KorvoError::codeFrom(int rawValue)
{
    // The enumerators run without a gap from 123000 to 123002, so two bounds suffice: 123001 gives
    // `timeout`, 123003 gives none.
    if (rawValue < std::to_underlying(Code::unknown) || rawValue > std::to_underlying(Code::rejected)) {
        return std::nullopt;
    }
    return static_cast<Code>(rawValue);
}

QString KorvoError::errorDescription() const
{
    if (!underlyingError) {
        return describe(code);
    }
    return describe(code) + "; Underlying error: " + underlyingError->localizedDescription();
}

ErrorInfo KorvoError::errorInfo() const
{
    return {
        .domain = "KorvoError",
        .code = std::to_underlying(code),
        .localizedDescription = errorDescription(),
        .underlying = underlyingError,
    };
}

} // namespace parvelo::acquiring
