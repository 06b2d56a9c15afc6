#pragma once

#include "kits/acquiring/api/terminal/YandexPayMethod.h"
#include "platform/core/WireName.h"
#include "platform/core/json/JsonReader.h"

#include <vector>

namespace parvelo::acquiring {

/// A way to pay that a terminal offers besides cards. Yandex Pay is the only one that the kit knows.
struct TerminalPayMethod {
    enum class MethodType { yandexPay };

    YandexPayMethod yandexPay;

    [[nodiscard]] static TerminalPayMethod fromJson(JsonReader& reader);

    bool operator==(const TerminalPayMethod&) const = default;
};

WireNames<TerminalPayMethod::MethodType> wireNames(TerminalPayMethod::MethodType);

struct TerminalInfo {
    /// Without the methods that are unknown or incomplete.
    std::vector<TerminalPayMethod> payMethods;

    [[nodiscard]] static TerminalInfo fromJson(JsonReader& reader);

    bool operator==(const TerminalInfo&) const = default;
};

struct GetTerminalPayMethodsPayload {
    TerminalInfo terminalInfo;

    [[nodiscard]] static GetTerminalPayMethodsPayload fromJson(JsonReader& reader);

    bool operator==(const GetTerminalPayMethodsPayload&) const = default;
};

} // namespace parvelo::acquiring
