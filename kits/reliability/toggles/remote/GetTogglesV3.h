#pragma once

#include "kits/reliability/requests/HTTPRequest.h"
#include "kits/reliability/toggles/AnyFeature.h"
#include "platform/core/json/JsonReader.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace parvelo::reliability {

/// The content of "response".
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

    std::vector<AnyFeature> items;
    std::optional<std::vector<ResponseError>> errors;

    [[nodiscard]] static GetTogglesResponseV3 fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

WireNames<GetTogglesResponseV3::ResponseError::Code> wireNames(GetTogglesResponseV3::ResponseError::Code);

/// The content of "response".
struct GetTogglesErrorResponseV3 {
    std::optional<std::vector<GetTogglesResponseV3::ResponseError>> errors;

    [[nodiscard]] static GetTogglesErrorResponseV3 fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
    [[nodiscard]] ErrorInfo errorInfo() const;
};

using GetTogglesRequestV3 = APIRequest<GetTogglesResponseV3, GetTogglesErrorResponseV3>;

} // namespace parvelo::reliability
