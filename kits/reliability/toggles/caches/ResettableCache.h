#pragma once

#include <QString>

namespace parvelo::reliability {

/// A named holder of toggle values, for a tool that lists and clears them.
class ResettableCache {
public:
    virtual ~ResettableCache() = default;

    [[nodiscard]] virtual QString id() const = 0;
    /// Forgets what is held in memory. What is stored stays.
    virtual void reset() = 0;
};

} // namespace parvelo::reliability
