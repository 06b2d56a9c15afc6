#pragma once

#include "kits/reliability/requests/HTTPRequest.h"
#include "kits/reliability/toggles/AnyFeature.h"
#include "platform/core/json/JsonReader.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace parvelo::reliability {

/// The toggles service's answer in version 3 of its API.
struct GetTogglesResponseV3 {
    struct ResponseError {
        enum class Code { EDISABLED, EPERSONALIZATION, ENOTFOUND, UNKNOWN };

        QString message;
        /// A code that is not listed reads as `UNKNOWN`.
        Code code = Code::UNKNOWN;
        /// The ids of the toggles concerned.
        QStringList paths;

        [[nodiscard]] static ResponseError fromJson(JsonReader& reader);
        [[nodiscard]] Json::Object toJson() const;
    };

    struct Response {
        std::vector<AnyFeature> items;
        std::optional<std::vector<ResponseError>> errors;
    };

    Response response;

    [[nodiscard]] static GetTogglesResponseV3 fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

WireNames<GetTogglesResponseV3::ResponseError::Code> wireNames(GetTogglesResponseV3::ResponseError::Code);

/// Its refusal in version 3.
struct GetTogglesErrorResponseV3 {
    struct Response {
        std::optional<std::vector<GetTogglesResponseV3::ResponseError>> errors;
    };

    Response response;

    [[nodiscard]] static GetTogglesErrorResponseV3 fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
    [[nodiscard]] ErrorInfo errorInfo() const;
};

using GetTogglesRequestV3 = APIRequest<GetTogglesResponseV3, GetTogglesErrorResponseV3>;

} // namespace parvelo::reliability
