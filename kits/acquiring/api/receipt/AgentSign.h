#pragma once

#include "platform/core/WireName.h"

#include <QString>

namespace parvelo::acquiring {

enum class AgentSign {
    bankPayingAgent,
    bankPayingSubagent,
    payingAgent,
    payingSubagent,
    attorney,
    commissionAgent,
    another,
};

[[nodiscard]] WireNames<AgentSign> wireNames(AgentSign);
/// Any other text gives `another`.
[[nodiscard]] AgentSign agentSignFrom(const QString& rawValue);

} // namespace parvelo::acquiring
