#include "ParveloSDK/Model/Order/ScoringDraft.h"

#include <utility>

namespace parvelo {

void ScoringDraft::keep(const QString& orderId, Values values)
{
    m_orderId = orderId;
    m_values = std::move(values);
}

std::optional<ScoringDraft::Values> ScoringDraft::valuesFor(const QString& orderId) const
{
    return orderId == m_orderId ? m_values : std::nullopt;
}

} // namespace parvelo
