#pragma once

#include "platform/ui/screens/ViewController.h"

#include <QString>
#include <functional>

namespace parvelo::design {

/// A host's means of reading a card, such as a camera screen.
class ICardScanner {
public:
    virtual ~ICardScanner() = default;

    /// Completes on the main thread, with a date as "MM/YY" or empty; never when nothing was read.
    virtual void scan(ui::ViewController& presenter,
                      std::function<void(const QString& number, const QString& date)> completion) = 0;
};

} // namespace parvelo::design
