/*
 * Repeats a whole layout and painting, one attempt per turn of the main loop, until one puts off
 * no shaping. Each attempt runs between lending the view its appearance and taking it back.
 */
#include "platform/ui/screens/ScreenPreparation.h"

#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/drawing/ShapingAllowance.h"
#include "platform/ui/screens/ViewController.h"

#include <QImage>
#include <utility>

namespace parvelo::ui {

ScreenPreparation::ScreenPreparation(std::shared_ptr<ViewController> screen, QSize size, Appearance appearance,
                                     std::chrono::nanoseconds turnTime)
    : m_screen(std::move(screen))
    , m_size(size)
    , m_appearance(appearance)
    , m_turnTime(turnTime)
    , m_hasOwnAppearance(overriddenAppearance(*m_screen->view()).has_value())
{
}

void ScreenPreparation::start(std::function<void()> ready)
{
    m_ready = std::move(ready);
    takeTurn();
}

bool ScreenPreparation::layOutOnce()
{
    View* view = m_screen->view();
    const ShapingAllowance allowance(m_turnTime);
    view->resize(m_size);
    view->layoutIfNeeded();
    // An empty size leaves nothing to paint, so the layout alone decides whether the screen is
    // whole.
    if (allowance.hasPutOff() || m_size.isEmpty()) {
        return !allowance.hasPutOff();
    }
    // Painting measures what the layout does not ask for, such as a title shrunk to fit its button.
    QImage picture(m_size, QImage::Format_ARGB32_Premultiplied);
    view->render(&picture);
    return !allowance.hasPutOff();
}

void ScreenPreparation::takeTurn()
{
    lendAppearance(true);
    const bool isWhole = layOutOnce();
    // Taken back before `m_ready` runs, so that the callback finds the view without the loan.
    lendAppearance(false);
    if (isWhole) {
        // The call may destroy this preparation.
        std::exchange(m_ready, nullptr)();
        return;
    }
    // Tied to `m_lifetime`, so a turn still queued does nothing once the preparation is destroyed.
    DispatchQueue::main().async(ifAlive(m_lifetime, [this] { takeTurn(); }));
}

void ScreenPreparation::lendAppearance(bool isLent)
{
    // An override that the view had from the start is neither replaced nor cleared.
    if (!m_hasOwnAppearance) {
        overrideAppearance(*m_screen->view(), isLent ? std::optional(m_appearance) : std::nullopt);
    }
}

} // namespace parvelo::ui
