/*
 * Maps the device's orientation to a screen form; whatever is neither portrait nor landscape gives
 * none, and the caller decides what to do then.
 */
#include "tds/screens/Orientation.h"

#include "platform/ui/application/OrientationSource.h"

namespace parvelo::tds {

std::optional<Orientation> currentOrientation()
{
    const ui::DeviceOrientation device = ui::OrientationSource::current()->orientation();
    if (device == ui::DeviceOrientation::portrait) {
        return Orientation::PORTRAIT;
    }
    return ui::isLandscape(device) ? std::optional(Orientation::LANDSCAPE) : std::nullopt;
}

} // namespace parvelo::tds
