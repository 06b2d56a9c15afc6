#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>
#include <map>

namespace parvelo::tds {

struct MessageExtensionAttribute {
    /// Whether a receiver that does not know the extension must refuse the message.
    bool criticalityIndicator = false;
    std::map<QString, QString> data{};
    QString id{};
    QString name{};

    [[nodiscard]] static MessageExtensionAttribute fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

} // namespace parvelo::tds
