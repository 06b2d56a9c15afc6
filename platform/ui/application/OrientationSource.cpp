/*
 * Keeps the current orientation behind a replaceable source, which starts out as the one shared
 * standard instance, and notifies observers of changes.
 */
#include "platform/ui/application/OrientationSource.h"

#include <memory>
#include <utility>

namespace parvelo::ui {

bool isLandscape(DeviceOrientation orientation)
{
    return orientation == DeviceOrientation::landscapeLeft || orientation == DeviceOrientation::landscapeRight;
}

Replaceable<OrientationSource>& OrientationSource::current()
{
    static Replaceable<OrientationSource> source(standard());
    return source;
}

const std::shared_ptr<OrientationSource>& OrientationSource::standard()
{
    static const auto source = std::make_shared<OrientationSource>();
    return source;
}

void OrientationSource::setOrientation(DeviceOrientation orientation)
{
    // The exchange hands back the former value: portrait set over portrait notifies no one,
    // landscapeLeft over portrait notifies once the new value is stored.
    if (m_orientation.exchange(orientation) != orientation)
        m_observers.notify();
}

Subscription OrientationSource::observeChanges(std::function<void()> observer)
{
    return m_observers.subscribe(std::move(observer));
}

} // namespace parvelo::ui
