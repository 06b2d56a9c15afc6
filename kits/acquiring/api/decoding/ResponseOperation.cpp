/*
 * Reads and writes the members that the older answers share. Success and the error code are read
 * strictly, since they decide whether a call was refused, while the texts are read leniently.
 * Derived records can build on the same reading and writing.
 */
#include "kits/acquiring/api/decoding/ResponseOperation.h"

#include "kits/acquiring/api/decoding/AnswerMembers.h"
#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

ResponseOperation readOperationWithoutTerminal(JsonReader& reader)
{
    return {
        .success = reader.required<bool>(APIParameterKey::success),
        .errorCode = readErrorCode(reader),
        .errorMessage = reader.lenient<QString>(APIParameterKey::message),
        .errorDetails = reader.lenient<QString>(APIParameterKey::details),
    };
}

ResponseOperation readOperation(JsonReader& reader)
{
    // The terminal key stays empty in the shared part, so this is the one place that reads it.
    ResponseOperation operation = readOperationWithoutTerminal(reader);
    operation.terminalKey = reader.lenient<QString>(APIParameterKey::terminalKey);
    return operation;
}

Json::Object writeOperation(const ResponseOperation& operation, AbsentText absentText)
{
    Json::Object json{{APIParameterKey::success, operation.success}, {APIParameterKey::errorCode, operation.errorCode}};
    const auto write = [&](const QString& key, const std::optional<QString>& text) {
        // An absent text leaves no key with `omitted`, but with `null` the key is written without
        // a value. A text that is present is written either way.
        if (text || absentText == AbsentText::null) {
            json.set(key, text);
        }
    };
    write(APIParameterKey::message, operation.errorMessage);
    write(APIParameterKey::details, operation.errorDetails);
    write(APIParameterKey::terminalKey, operation.terminalKey);
    return json;
}

} // namespace parvelo::acquiring
