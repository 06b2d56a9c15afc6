/*
 * Turns a JSON failure into one line of text and into an `ErrorInfo`, whose user-facing message
 * only tells missing data from malformed data, while path and detail go into the reason.
 */
#include "platform/core/json/JsonError.h"

namespace parvelo {

namespace {

constexpr char domain[] = "NSCocoaErrorDomain";
constexpr int corruptDataCode = 4864;
constexpr int missingValueCode = 4865;

} // namespace

QString JsonError::description() const
{
    return path.isEmpty() ? detail : path + ": " + detail;
}

ErrorInfo JsonError::errorInfo() const
{
    // A null where a value is required counts as missing, while a wrong type counts as corrupt.
    const bool isMissing = kind == Kind::keyNotFound || kind == Kind::valueNotFound;
    return {
        .domain = domain,
        .code = isMissing ? missingValueCode : corruptDataCode,
        .localizedDescription = isMissing ? QStringLiteral("Не удалось прочитать данные: их не хватает.")
                                          : QStringLiteral("Не удалось прочитать данные: неверный формат."),
        .reason = description(),
    };
}

} // namespace parvelo
