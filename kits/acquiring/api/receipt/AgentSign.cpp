#include "kits/acquiring/api/receipt/AgentSign.h"

namespace parvelo::acquiring {

WireNames<AgentSign> wireNames(AgentSign)
{
    return {
        {AgentSign::bankPayingAgent, "bank_paying_agent"},
        {AgentSign::bankPayingSubagent, "bank_paying_subagent"},
        {AgentSign::payingAgent, "paying_agent"},
        {AgentSign::payingSubagent, "paying_subagent"},
        {AgentSign::attorney, "attorney"},
        {AgentSign::commissionAgent, "commission_agent"},
        {AgentSign::another, "another"},
    };
}

AgentSign agentSignFrom(const QString& rawValue)
{
    return fromWireName<AgentSign>(rawValue).value_or(AgentSign::another);
}

} // namespace parvelo::acquiring
