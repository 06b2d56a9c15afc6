#pragma once

#include "kits/reliability/requests/HTTPRequest.h"
#include "kits/reliability/toggles/AnyFeature.h"
#include "platform/core/json/JsonReader.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace parvelo::reliability {

/// The content of "response".
struct GetTogglesResponseV2 {
    std::vector<AnyFeature> items;
    std::optional<QStringList> missingItems;

    [[nodiscard]] static GetTogglesResponseV2 fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

/// The content of "error".
struct GetTogglesErrorResponse {
    std::int64_t code = 0;
    QString message;

    [[nodiscard]] static GetTogglesErrorResponse fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
    [[nodiscard]] ErrorInfo errorInfo() const;
};

using GetTogglesRequestV2 = APIRequest<GetTogglesResponseV2, GetTogglesErrorResponse>;

} // namespace parvelo::reliability
