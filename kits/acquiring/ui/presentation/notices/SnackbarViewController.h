#pragma once

#include "platform/ui/screens/ViewController.h"
#include <functional>
#include <vector>

namespace parvelo::acquiring {

/// The clear screen that holds a `SnackbarView`.
class SnackbarViewController final : public ui::ViewController {
public:
    /// Runs the animation now or, before the screen's first appearance, right after that.
    void runWhenAppeared(std::function<void()> animation);

private:
    void viewDidAppear(bool animated) override;

    std::vector<std::function<void()>> m_animations;
    bool m_hasAppeared = false;
};

} // namespace parvelo::acquiring
