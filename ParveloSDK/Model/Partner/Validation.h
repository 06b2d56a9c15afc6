#pragma once

#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

namespace parvelo {

/// A partner's regular expressions for the customer's data. They are kept with the configuration,
/// but the forms apply patterns of their own.
struct Validation {
    struct ValidationParameters {
        QString regexp;

        [[nodiscard]] static ValidationParameters fromJson(JsonReader& reader);
        [[nodiscard]] Json::Object toJson() const;
        bool operator==(const ValidationParameters&) const = default;
    };

    ValidationParameters russianPhoneNumber;
    ValidationParameters name;
    ValidationParameters email;

    [[nodiscard]] static Validation fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
    bool operator==(const Validation&) const = default;
};

} // namespace parvelo
