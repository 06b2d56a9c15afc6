/*
 * Reads numbers that the API sends as text. The strict and the tolerant reading of the error code
 * differ only for text that is no integer.
 */
#include "kits/acquiring/api/decoding/AnswerMembers.h"

#include "kits/acquiring/api/request/APIParameterKey.h"
#include "platform/core/text/Digits.h"

#include <QString>

#include <algorithm>
#include <limits>

namespace parvelo::acquiring {

std::int64_t readErrorCode(JsonReader& reader)
{
    JsonReader member = reader.member(APIParameterKey::errorCode);
    const auto code = parseInteger(member.value<QString>());
    if (!code) {
        member.fail("The error code is not a decimal integer.");
    }
    // After the failure above, 0 is a filler and not a code that the API sent.
    return code.value_or(0);
}

std::int64_t readErrorCodeOrZero(JsonReader& reader)
{
    return parseInteger(reader.required<QString>(APIParameterKey::errorCode)).value_or(0);
}

int narrowErrorCode(std::int64_t errorCode)
{
    using Limits = std::numeric_limits<int>;
    // Without the clamp the cast would wrap: with a 32-bit int, 3000000000 gives 2147483647 here.
    return static_cast<int>(std::clamp<std::int64_t>(errorCode, Limits::min(), Limits::max()));
}

NumericId NumericId::fromJson(JsonReader& reader)
{
    // Text is tried first and the number second, so "42" and 42 both give 42.
    const auto fromText = parseInteger(reader.json().asString().value_or(QString()));
    return {fromText ? *fromText : reader.value<std::int64_t>()};
}

} // namespace parvelo::acquiring
