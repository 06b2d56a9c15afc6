#pragma once

#include <QString>

namespace parvelo::design {

/// An owner's own grouping of card numbers.
class IMaskProvider {
public:
    virtual ~IMaskProvider() = default;

    /// The mask of a plain number, in the notation of `BRMMaskEditor`.
    [[nodiscard]] virtual QString mask(const QString& number) const = 0;
};

} // namespace parvelo::design
