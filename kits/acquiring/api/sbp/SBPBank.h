#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace parvelo::acquiring {

struct SBPBank {
    QString name;
    std::optional<QUrl> logoURL{};
    /// The URL scheme of the bank's application, without "://".
    QString schema;

    [[nodiscard]] static SBPBank fromJson(JsonReader& reader);

    bool operator==(const SBPBank&) const = default;
};

} // namespace parvelo::acquiring
