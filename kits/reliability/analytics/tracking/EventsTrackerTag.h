#pragma once

#include <QHashFunctions>
#include <QString>

namespace parvelo::reliability {

/// The name of a tracker of events.
struct EventsTrackerTag {
    QString rawValue;

    bool operator==(const EventsTrackerTag&) const = default;
};

[[nodiscard]] inline size_t qHash(const EventsTrackerTag& tag, size_t seed = 0)
{
    return qHash(tag.rawValue, seed);
}

} // namespace parvelo::reliability
