#pragma once

#include "kits/reliability/analytics/storage/IEventsStorage.h"
#include "platform/core/Guarded.h"

#include <QString>

#include <map>

namespace parvelo::reliability {

/// Keeps events by their UUID; a later event replaces an earlier one of the same UUID.
class InMemoryEventsStorage final : public IEventsStorage {
public:
    void log(const AnyMetric& event) override;

    [[nodiscard]] std::map<QString, AnyMetric> events() const { return m_cache.get(); }

private:
    Guarded<std::map<QString, AnyMetric>> m_cache;
};

} // namespace parvelo::reliability
