/*
 * Describes the two outcomes of a version 2 request, an answer or a refusal, and binds both to the
 * request type at the end.
 */
#pragma once

#include "kits/reliability/requests/HTTPRequest.h"
#include "kits/reliability/toggles/AnyFeature.h"
#include "platform/core/json/JsonReader.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace parvelo::reliability {

/// The toggles service's answer in version 2 of its API.
struct GetTogglesResponseV2 {
    // Nested as in the JSON, where these fields lie one level down.
    struct Response {
        std::vector<AnyFeature> items;
        // Unset if the service sent no such member, which is distinct from an empty list.
        std::optional<QStringList> missingItems;
    };

    Response response;

    [[nodiscard]] static GetTogglesResponseV2 fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

/// Its refusal in version 2.
struct GetTogglesErrorResponse {
    struct GetTogglesError {
        std::int64_t code = 0;
        QString message;
    };

    GetTogglesError error;

    [[nodiscard]] static GetTogglesErrorResponse fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
    // Carries the message only; read the code from the error field.
    [[nodiscard]] ErrorInfo errorInfo() const;
};

using GetTogglesRequestV2 = APIRequest<GetTogglesResponseV2, GetTogglesErrorResponse>;

} // namespace parvelo::reliability
