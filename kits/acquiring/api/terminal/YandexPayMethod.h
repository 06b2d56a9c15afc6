#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>

namespace parvelo::acquiring {

/// What the Yandex Pay button needs to know about the merchant.
struct YandexPayMethod {
    QString merchantId;
    QString merchantName;
    QString merchantOrigin;
    QString showcaseId;

    [[nodiscard]] static YandexPayMethod fromJson(JsonReader& reader);

    bool operator==(const YandexPayMethod&) const = default;
};

} // namespace parvelo::acquiring
