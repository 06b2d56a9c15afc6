#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>

#include <optional>

namespace parvelo {

/// The personal data that the backend already knows of the customer.
struct BRKAutofill {
    struct Contact {
        struct FIO {
            QString firstName;
            QString lastName;
            std::optional<QString> middleName;

            [[nodiscard]] static FIO fromJson(JsonReader& reader);
        };

        QString birthdate;
        std::optional<QString> email;
        FIO fio;

        [[nodiscard]] static Contact fromJson(JsonReader& reader);
    };

    Contact contact;

    [[nodiscard]] static BRKAutofill fromJson(JsonReader& reader);
};

} // namespace parvelo
