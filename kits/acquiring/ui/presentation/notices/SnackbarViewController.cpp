#include "kits/acquiring/ui/presentation/notices/SnackbarViewController.h"

#include <utility>

namespace parvelo::acquiring {

void SnackbarViewController::runWhenAppeared(std::function<void()> animation)
{
    if (m_hasAppeared) {
        animation();
    } else {
        m_animations.push_back(std::move(animation));
    }
}

void SnackbarViewController::viewDidAppear(bool /*animated*/)
{
    m_hasAppeared = true;
    for (const auto& animation : std::exchange(m_animations, {})) {
        animation();
    }
}

} // namespace parvelo::acquiring
