#pragma once

#include "platform/core/ObserverList.h"
#include "platform/core/Replaceable.h"

#include <functional>

namespace parvelo::ui {

enum class DeviceOrientation { unknown, portrait, portraitUpsideDown, landscapeLeft, landscapeRight, faceUp, faceDown };

[[nodiscard]] bool isLandscape(DeviceOrientation orientation);

/// How the device is held. The standard source follows the shape of the flow's area, and is portrait
/// while no flow is shown; a plain instance changes only through `setOrientation`.
class OrientationSource {
public:
    virtual ~OrientationSource() = default;

    [[nodiscard]] static Replaceable<OrientationSource>& current();
    [[nodiscard]] static const std::shared_ptr<OrientationSource>& standard();

    /// From any thread.
    [[nodiscard]] DeviceOrientation orientation() const { return m_orientation.get(); }
    void setOrientation(DeviceOrientation orientation);

    [[nodiscard]] Subscription observeChanges(std::function<void()> observer);

private:
    Guarded<DeviceOrientation> m_orientation{DeviceOrientation::portrait};
    ObserverList<> m_observers;
};

} // namespace parvelo::ui
