#pragma once

#include "platform/core/json/Json.h"

#include <QString>

namespace parvelo {

/// Asks for an order's current state.
struct BRKResumeRequest {
    QString id;

    [[nodiscard]] Json toJson() const { return Json::Object{{"id", id}}; }
};

} // namespace parvelo
