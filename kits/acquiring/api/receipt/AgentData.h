#pragma once

#include "kits/acquiring/api/receipt/AgentSign.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace parvelo::acquiring {

/// The paying agent of a receipt or of one of its lines.
struct AgentData {
    AgentSign agentSign = AgentSign::another;
    std::optional<QString> operationName{};
    std::optional<QStringList> phones{};
    std::optional<QStringList> receiverPhones{};
    std::optional<QStringList> transferPhones{};
    std::optional<QString> operatorName{};
    std::optional<QString> operatorAddress{};
    std::optional<QString> operatorInn{};

    [[nodiscard]] static AgentData fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const AgentData&) const = default;
};

} // namespace parvelo::acquiring
