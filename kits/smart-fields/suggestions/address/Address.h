#pragma once

#include "kits/smart-fields/suggestions/address/AddressAdditionalInfo.h"
#include "kits/smart-fields/suggestions/address/AddressBaseInfo.h"

#include <QString>
#include <optional>
#include <set>

namespace parvelo::fields {

/// One answer of an address service, or a typed text without details.
struct Address {
    /// As it is displayed.
    QString value;
    std::optional<QString> unrestrictedValue{};
    std::optional<AddressBaseInfo> baseInfo{};
    std::optional<AddressAdditionalInfo> additionalInfo{};

    [[nodiscard]] static Address fromJson(JsonReader& reader);

    [[nodiscard]] static std::optional<Address> fromText(const QString& text) { return Address{.value = text}; }
    [[nodiscard]] QString text() const { return value; }

    /// False also for an address whose level is not known.
    [[nodiscard]] bool hasLevelIn(const std::set<FIASLevel>& levels) const;

    bool operator==(const Address&) const = default;
};

/// An address that can only be picked from the suggestions, never typed.
struct UninitializableAddress : Address {
    [[nodiscard]] static UninitializableAddress fromJson(JsonReader& reader) { return {Address::fromJson(reader)}; }
    [[nodiscard]] static std::optional<UninitializableAddress> fromText(const QString&) { return std::nullopt; }
};

} // namespace parvelo::fields
