#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>

#include <optional>

namespace parvelo {

/// The personal data that the order has been filled with.
struct BRKOrderStatusContact {
    struct FIO {
        std::optional<QString> firstName;
        std::optional<QString> lastName;
        std::optional<QString> middleName;

        [[nodiscard]] static FIO fromJson(JsonReader& reader);
    };

    std::optional<FIO> fio;
    std::optional<QString> birthDate;
    std::optional<QString> email;
    std::optional<QString> mobilePhone;

    [[nodiscard]] static BRKOrderStatusContact fromJson(JsonReader& reader);
};

} // namespace parvelo
