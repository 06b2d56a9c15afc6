/*
 * Reads a terminal's payment methods from the payload inwards: the terminal info, then a list
 * whose elements are decoded one by one. An element that fails is dropped, so an unknown method
 * does not spoil the answer. "TerminalInfo" is required, while a missing "Paymethods" gives an
 * empty list.
 */
#include "kits/acquiring/api/terminal/GetTerminalPayMethodsPayload.h"

#include "kits/acquiring/api/decoding/SafeDecodable.h"
#include "kits/acquiring/api/request/APIParameterKey.h"

#include <QString>

#include <tuple>

namespace parvelo::acquiring {

WireNames<TerminalPayMethod::MethodType> wireNames(TerminalPayMethod::MethodType)
{
    return {{TerminalPayMethod::MethodType::yandexPay, APIParameterKey::yandexPay}};
}

TerminalPayMethod TerminalPayMethod::fromJson(JsonReader& reader)
{
    // An unknown type fails the element.
    std::ignore = reader.required<MethodType>("PayMethod");
    // Reads Yandex Pay's parameters whatever the type was, so a second MethodType would need a
    // branch here.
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
