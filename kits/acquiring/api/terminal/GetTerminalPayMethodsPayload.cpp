#include "kits/acquiring/api/terminal/GetTerminalPayMethodsPayload.h"

#include "kits/acquiring/api/decoding/SafeDecodable.h"
#include "kits/acquiring/api/request/APIParameterKey.h"

#include <QString>

namespace parvelo::acquiring {

TerminalPayMethod TerminalPayMethod::fromJson(JsonReader& reader)
{
    if (reader.required<QString>("PayMethod") != APIParameterKey::yandexPay) {
        reader.fail("The pay method is unknown.");
    }
    return {reader.required<YandexPayMethod>(APIParameterKey::params)};
}

TerminalInfo TerminalInfo::fromJson(JsonReader& reader)
{
    using Methods = std::vector<SafeDecodable<TerminalPayMethod>>;
    // The small "m" is the API's.
    return {decodedValues(reader.optional<Methods>("Paymethods").value_or(Methods()))};
}

GetTerminalPayMethodsPayload GetTerminalPayMethodsPayload::fromJson(JsonReader& reader)
{
    return {reader.required<TerminalInfo>("TerminalInfo")};
}

} // namespace parvelo::acquiring
