/*
 * Reads the known personal data from nested JSON, from the outer object inwards: contact, then
 * fio. Only the email and middle name may be absent.
 */
#include "ParveloSDK/Model/Order/BRKAutofill.h"

namespace parvelo {

BRKAutofill::Contact::FIO BRKAutofill::Contact::FIO::fromJson(JsonReader& reader)
{
    return {
        .firstName = reader.required<QString>("first_name"),
        .lastName = reader.required<QString>("last_name"),
        .middleName = reader.optional<QString>("middle_name"),
    };
}

// The birth date stays as text and is not parsed here.
BRKAutofill::Contact BRKAutofill::Contact::fromJson(JsonReader& reader)
{
    return {
        .birthdate = reader.required<QString>("birth_date"),
        .email = reader.optional<QString>("email"),
        .fio = reader.required<FIO>("fio"),
    };
}

BRKAutofill BRKAutofill::fromJson(JsonReader& reader)
{
    return {.contact = reader.required<Contact>("contact")};
}

} // namespace parvelo
