#pragma once

#include "kits/reliability/logging/filters/ILogEntryFilter.h"

#include <QStringList>

#include <utility>

namespace parvelo::reliability {

/// Passes all entries but those that have one of its tags.
class TagsExclusionFilter final : public ILogEntryFilter {
public:
    explicit TagsExclusionFilter(QStringList excludedTags)
        : m_excludedTags(std::move(excludedTags))
    {
    }

    [[nodiscard]] bool shouldProcess(const LogEntry& entry) const override
    {
        return !entry.tag || !m_excludedTags.contains(*entry.tag);
    }

private:
    QStringList m_excludedTags;
};

} // namespace parvelo::reliability
