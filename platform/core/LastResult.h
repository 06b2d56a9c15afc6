#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <utility>

namespace parvelo {

/// Keeps the results of a costly computation for the last `kept` keys that it was asked for. A layout may ask for
/// several widths in turn, and each would otherwise drive the last one out.
template <class Key, class Value, std::size_t kept = 1>
class LastResult {
    static_assert(kept > 0);

public:
    /// The reference holds until the next call.
    template <class Compute>
    const Value& get(const Key& key, const Compute& compute)
    {
        const auto found = std::ranges::find_if(m_entries, [&](const auto& entry) { return entry.first == key; });
        if (found != m_entries.end()) {
            m_entries.splice(m_entries.begin(), m_entries, found);
            return found->second;
        }
        if (m_entries.size() == kept) {
            m_entries.pop_back();
        }
        return m_entries.emplace_front(key, compute()).second;
    }

    [[nodiscard]] bool contains(const Key& key) const
    {
        return std::ranges::any_of(m_entries, [&](const auto& entry) { return entry.first == key; });
    }

    /// For when something that the key does not cover has changed.
    void forget() { m_entries.clear(); }

private:
    /// The most recently asked for first.
    std::list<std::pair<Key, Value>> m_entries;
};

} // namespace parvelo
