/*
 * Stores the final height from each change of the keyboard's frame in one shared object.
 */
#include "kits/design/keyboard/Keyboard.h"

namespace parvelo::design {

Keyboard::Keyboard()
{
    m_observer.on({KeyboardEvent::willChangeFrame}, [this](KeyboardEvent, const KeyboardAnimationInfo& info) {
        m_currentHeight = info.endFrame.height();
    });
}

Keyboard& Keyboard::shared()
{
    // Made on first use, so earlier changes are not known to it.
    static Keyboard keyboard;
    return keyboard;
}

} // namespace parvelo::design
