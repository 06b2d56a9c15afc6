#pragma once

#include <QtGlobal>

#include <vector>

namespace parvelo::reliability {

/// Names a stored record. An id is never given twice, so a stale one names nothing.
using ObjectId = qint64;

/// An entity together with its place in a store.
template <class Entity>
struct StorableContainer {
    ObjectId id = 0;
    Entity entity;

    bool operator==(const StorableContainer&) const = default;
};

template <class Container>
[[nodiscard]] std::vector<ObjectId> idsOf(const std::vector<Container>& items)
{
    std::vector<ObjectId> ids;
    for (const auto& item : items) {
        ids.push_back(item.id);
    }
    return ids;
}

} // namespace parvelo::reliability
