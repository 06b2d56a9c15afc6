#pragma once

#include "platform/ui/drawing/Image.h"

#include <QString>
#include <functional>
#include <optional>

namespace parvelo::design {

/// Finds the flag of the country that issued a card.
class IFlagImageProvider {
public:
    virtual ~IFlagImageProvider() = default;

    /// Completes on the main thread.
    virtual void flagImage(const QString& number, std::function<void(std::optional<ui::Image>)> completion) = 0;
};

} // namespace parvelo::design
