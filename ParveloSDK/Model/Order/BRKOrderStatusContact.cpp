#include "ParveloSDK/Model/Order/BRKOrderStatusContact.h"

namespace parvelo {

BRKOrderStatusContact::FIO BRKOrderStatusContact::FIO::fromJson(JsonReader& reader)
{
    return {
        .firstName = reader.optional<QString>("firstName"),
        .lastName = reader.optional<QString>("lastName"),
        .middleName = reader.optional<QString>("middleName"),
    };
}

BRKOrderStatusContact BRKOrderStatusContact::fromJson(JsonReader& reader)
{
    return {
        .fio = reader.optional<FIO>("fio"),
        .birthDate = reader.optional<QString>("birthDate"),
        .email = reader.optional<QString>("email"),
        .mobilePhone = reader.optional<QString>("mobilePhone"),
    };
}

} // namespace parvelo
