#pragma once

#include "kits/design/keyboard/KeyboardObserver.h"

namespace parvelo::design {

/// Remembers the keyboard's height, for layout guides that are made while it is up. It listens for itself, so the
/// height does not go stale when the last guide is gone before the keyboard is.
class Keyboard {
public:
    [[nodiscard]] static Keyboard& shared();

    [[nodiscard]] int currentHeight() const { return m_currentHeight; }

private:
    Keyboard();

    int m_currentHeight = 0;
    KeyboardObserver m_observer;
};

} // namespace parvelo::design
