/*
 * Reads the envelope's own members first and decides by them whether the same JSON object is then
 * read as the payload or as an `APIFailureError`.
 */
#pragma once

#include "kits/acquiring/api/decoding/AnswerMembers.h"
#include "kits/acquiring/api/errors/APIFailureError.h"
#include "kits/acquiring/api/request/APIParameterKey.h"
#include "platform/core/Result.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace parvelo::acquiring {

/// The envelope of an answer. The payload's keys stand beside its own, and either flag tells a failure.
template <class Payload>
struct APIResponse {
    bool success = false;
    std::int64_t errorCode = 0;
    std::optional<QString> terminalKey{};
    // Starts as a failure, so an envelope that has not been filled in cannot pass for a success.
    Result<Payload, APIFailureError> result = std::unexpected(APIFailureError{});

    [[nodiscard]] static APIResponse fromJson(JsonReader& reader)
    {
        APIResponse response{
            .success = reader.required<bool>(APIParameterKey::success),
            .errorCode = readErrorCodeOrZero(reader),
            .terminalKey = reader.optional<QString>(APIParameterKey::terminalKey),
        };
        // Both flags must agree. A true `success` with error code 7 is a failure, and so is a
        // false `success` with code 0.
        if (response.success && response.errorCode == 0) {
            response.result = reader.value<Payload>();
        } else {
            response.result = std::unexpected(reader.value<APIFailureError>());
        }
        return response;
    }
};

} // namespace parvelo::acquiring
