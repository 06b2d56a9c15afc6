/*
 * Defines the yes-or-no test that MetricsProcessor puts to each metric, and one implementation
 * that decides by tag.
 */
#pragma once

#include "kits/reliability/analytics/BasicEvent.h"

#include <QStringList>

#include <utility>

namespace parvelo::reliability {

class IMetricsFilter {
public:
    virtual ~IMetricsFilter() = default;

    [[nodiscard]] virtual bool passes(const BasicEvent& metric) const = 0;
};

/// Passes only metrics that carry one of the tags.
class MetricsTagsFilter final : public IMetricsFilter {
public:
    explicit MetricsTagsFilter(QStringList allowedTags)
        : m_allowedTags(std::move(allowedTags))
    {
    }

    [[nodiscard]] bool passes(const BasicEvent& metric) const override
    {
        // A metric without a tag never passes, and an empty list of allowed tags lets nothing
        // through.
        return metric.tag && m_allowedTags.contains(*metric.tag);
    }

private:
    QStringList m_allowedTags;
};

} // namespace parvelo::reliability
