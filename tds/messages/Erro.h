/*
 * Declares the error message as an aggregate of optional texts, with conversions from and to JSON
 * and into an event's error.
 */
#pragma once

#include "platform/core/json/JsonReader.h"
#include "tds/events/ErrorMessage.h"

#include <QString>
#include <optional>

namespace parvelo::tds {

/// The protocol's error message, which either side may send.
struct Erro {
    std::optional<QString> threeDSServerTransID{};
    std::optional<QString> acsTransID{};
    std::optional<QString> errorCode{};
    std::optional<QString> errorComponent{};
    std::optional<QString> errorDescription{};
    std::optional<QString> errorDetail{};
    std::optional<QString> errorMessageType{};
    std::optional<QString> messageType{};
    std::optional<QString> messageVersion{};
    std::optional<QString> sdkTransID{};

    // Returns a value even when reading went wrong, since errors stay in the reader.
    [[nodiscard]] static Erro fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
    // Absent members get substitutes, so the result alone does not show what was received.
    [[nodiscard]] ErrorMessage makeErrorMessage() const;
};

} // namespace parvelo::tds
