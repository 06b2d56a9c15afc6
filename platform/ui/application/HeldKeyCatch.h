#pragma once

#include "platform/ui/application/HeldKey.h"

namespace parvelo::ui {

/// Keeps the rest of a key held down on screens that have gone, its repeats and its release, from whatever widget of
/// the application has the focus now: the host's own field or button would take each repeat for a press.
///
/// Nothing else is held back. The catch ends at the first fresh press of any key but a modifier (through which a
/// keyboard goes on repeating), when the application loses the focus, or once the key has been quiet for longer than a
/// keyboard waits between repeats. After the key's release it holds back only the press of a repeat that follows at
/// once. Catching another key ends the catch of the one before. It lives with the application object.
void catchRestOfHeldKey(const HeldKey& key);

} // namespace parvelo::ui
