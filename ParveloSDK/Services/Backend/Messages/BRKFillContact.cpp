#include "ParveloSDK/Services/Backend/Messages/BRKFillContact.h"

#include "ParveloSDK/Model/DateFormatter.h"

namespace parvelo {

Json BRKFillContact::FIO::toJson() const
{
    return Json::Object{{"firstName", firstName}, {"lastName", lastName}}.setIfPresent("middleName", middleName);
}

BRKFillContact BRKFillContact::fromForm(const ScoringForm& form)
{
    return {
        .fio = {.firstName = form.firstName, .lastName = form.lastName, .middleName = form.middleName},
        .birthDate = DateFormatter::yearMonthDay().string(form.birthDate),
        .email = form.email,
    };
}

Json BRKFillContact::toJson() const
{
    return Json::Object{{"fio", fio}, {"birthDate", birthDate}, {"email", email}};
}

} // namespace parvelo
