#include "ParveloSDK/Model/Partner/Validation.h"

namespace parvelo {

Validation::ValidationParameters Validation::ValidationParameters::fromJson(JsonReader& reader)
{
    return {.regexp = reader.required<QString>("regexp")};
}

Json::Object Validation::ValidationParameters::toJson() const
{
    return {{"regexp", regexp}};
}

Validation Validation::fromJson(JsonReader& reader)
{
    return {
        .russianPhoneNumber = reader.required<ValidationParameters>("russianPhoneNumber"),
        .name = reader.required<ValidationParameters>("name"),
        .email = reader.required<ValidationParameters>("email"),
    };
}

Json::Object Validation::toJson() const
{
    return {
        {"russianPhoneNumber", russianPhoneNumber},
        {"name", name},
        {"email", email},
    };
}

} // namespace parvelo
