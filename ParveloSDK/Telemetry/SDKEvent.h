#pragma once

#include "kits/reliability/logging/Log.h"
#include "platform/core/json/Json.h"

#include <QString>

namespace parvelo {

/// An entry for the logging service, before it is stamped with the purchase's identity.
struct SDKEvent {
    QString message;
    reliability::Log::Level level = reliability::Log::Level::info;
    QString tag;
    Json::Object metadata;
};

} // namespace parvelo
