#pragma once

#include <QString>

namespace parvelo {

/// A screen that the flow may leave on show, with its spinner, while it waits for what comes next, and that can say
/// what the wait is for where the customer is.
class ISaysWhatItWaitsFor {
public:
    virtual ~ISaysWhatItWaitsFor() = default;

    /// Shows the words with the screen's spinner, as a notification that a reader speaks as it shows.
    virtual void sayWhatItWaitsFor(const QString& words) = 0;
};

} // namespace parvelo
