#pragma once

#include "platform/core/Lifetime.h"
#include "platform/ui/drawing/Appearance.h"

#include <QSize>
#include <chrono>
#include <functional>
#include <memory>

namespace parvelo::ui {

class ViewController;

/// Lays a screen out and paints it once, out of sight, at the size and in the appearance that it is to be shown in,
/// over as many turns of the main loop as its texts take to shape, each bounded by a `ShapingAllowance`; then says that
/// it is ready. Shown then, the screen appears whole in the turn that shows it, from the texts as they were measured:
/// no turn holds the loop for long, and no frame shows it half laid out. The view stays out of every window
/// meanwhile, so that neither keys nor readers reach it. Destroying the preparation stops it.
class ScreenPreparation {
public:
    /// How long each turn may spend shaping new text: half a frame, as the turn also lays out and paints.
    static constexpr std::chrono::milliseconds frameShare{8};

    /// Loads the view.
    ScreenPreparation(std::shared_ptr<ViewController> screen, QSize size, Appearance appearance,
                      std::chrono::nanoseconds turnTime = frameShare);

    ScreenPreparation(const ScreenPreparation&) = delete;
    ScreenPreparation& operator=(const ScreenPreparation&) = delete;

    [[nodiscard]] const std::shared_ptr<ViewController>& screen() const { return m_screen; }

    /// Calls `ready` once the screen is laid out whole: before this returns when one turn was enough, else on a later
    /// turn, unless the preparation is destroyed first.
    void start(std::function<void()> ready);

private:
    /// Lays out and paints as far as one turn allows; true when nothing was put off.
    [[nodiscard]] bool layOutOnce();
    void takeTurn();
    /// Out of the window the view would take the application's appearance, and its texts would be measured in colours
    /// that it is not shown in.
    void lendAppearance(bool isLent);

    std::shared_ptr<ViewController> m_screen;
    QSize m_size;
    Appearance m_appearance;
    std::chrono::nanoseconds m_turnTime;
    bool m_hasOwnAppearance;
    std::function<void()> m_ready;
    Lifetime m_lifetime;
};

} // namespace parvelo::ui
