#pragma once

#include "kits/reliability/logging/filters/ILogEntryFilter.h"

#include <QStringList>

#include <utility>

namespace parvelo::reliability {

/// Passes only entries that have one of its tags.
class TagsFilter final : public ILogEntryFilter {
public:
    explicit TagsFilter(QStringList allowedTags)
        : m_allowedTags(std::move(allowedTags))
    {
    }

    [[nodiscard]] bool shouldProcess(const LogEntry& entry) const override
    {
        return entry.tag && m_allowedTags.contains(*entry.tag);
    }

private:
    QStringList m_allowedTags;
};

} // namespace parvelo::reliability
