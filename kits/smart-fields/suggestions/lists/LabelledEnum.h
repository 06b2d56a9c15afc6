#pragma once

#include "kits/smart-fields/formatting/conversion/ITextConvertable.h"
#include "platform/core/WireName.h"

#include <QString>
#include <optional>
#include <vector>

namespace parvelo::fields {

/// An enum whose wire names are its labels converts to and from exactly those texts.
template <WireEnum Enum>
struct TextConversion<Enum> {
    static QString text(Enum value) { return wireName(value); }
    static std::optional<Enum> fromText(const QString& text) { return fromWireName<Enum>(text); }
};

template <WireEnum Enum>
[[nodiscard]] std::vector<Enum> allCases()
{
    std::vector<Enum> cases;
    for (const auto& entry : wireNames(Enum{})) {
        cases.push_back(entry.first);
    }
    return cases;
}

} // namespace parvelo::fields
