#pragma once

#include <QString>

namespace parvelo::reliability {

/// A feature toggle as the code that owns it describes it.
template <class T>
struct FeatureDescription {
    QString id;
    QString name;
    /// The work item under which the toggle was introduced.
    QString issueKey;
    QString group;
    /// Applies while nothing better is known.
    T defaultValue{};
};

} // namespace parvelo::reliability
