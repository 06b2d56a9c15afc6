#pragma once

#include <optional>
#include <utility>

namespace parvelo {

/// Keeps the result of a costly computation for as long as it is asked for with the same key.
template <class Key, class Value>
class LastResult {
public:
    /// The reference holds until the next call.
    template <class Compute>
    const Value& get(const Key& key, const Compute& compute)
    {
        if (!m_entry || m_entry->first != key) {
            m_entry.emplace(key, compute());
        }
        return m_entry->second;
    }

    /// For when something that the key does not cover has changed.
    void forget() { m_entry.reset(); }

private:
    std::optional<std::pair<Key, Value>> m_entry;
};

} // namespace parvelo
