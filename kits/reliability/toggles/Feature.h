#pragma once

#include "kits/reliability/analytics/AnalyticsParameter.h"

#include <QString>

namespace parvelo::reliability {

/// The resolved value of a toggle.
template <class T>
struct Feature {
    T value;
    QString id;
    /// Empty unless the toggle's source gave some.
    AnalyticsParameters analyticsParameters{};
};

} // namespace parvelo::reliability
