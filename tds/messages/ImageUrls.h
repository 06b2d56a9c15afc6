#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>

namespace parvelo::tds {

/// A logo's addresses, by screen density.
struct ImageUrls {
    QString medium;
    QString high;
    QString extraHigh;

    [[nodiscard]] static ImageUrls fromJson(JsonReader& reader);
};

} // namespace parvelo::tds
