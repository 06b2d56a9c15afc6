/*
 * Fades a veil with a loader in and out. setState() records the new state at once and the alpha
 * follows: showing waits 300 ms and then fades for 200, so the veil is complete after 500 ms.
 */
#include "kits/acquiring/ui/controls/OverlayLoadingView.h"

#include "platform/ui/animation/Animation.h"
#include <QVBoxLayout>
#include <chrono>

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;

constexpr Seconds fadeDuration = 200ms;
constexpr Seconds showingDelay = 300ms;
constexpr double overlayAlpha = 0.5;

} // namespace

OverlayLoadingView::OverlayLoadingView(const Style& style, QWidget* parent)
    : View(parent)
    , m_loader(new ui::ActivityIndicator(ui::ActivityIndicator::Style::medium, this))
{
    setObjectName("overlayLoadingView");
    setBackgroundColor(style.overlayColor.withAlpha(overlayAlpha));
    setAlpha(0);
    (new QVBoxLayout(this))->addWidget(m_loader, 0, Qt::AlignCenter);
}

void OverlayLoadingView::setState(State state)
{
    m_state = state;
    // Hiding needs the loader too, as it goes on turning while the veil fades out.
    m_loader->startAnimating();
    if (state == State::shown) {
        ui::animateAlpha(this, 1, {.duration = fadeDuration, .delay = showingDelay});
        return;
    }
    ui::animateAlpha(this, 0, {fadeDuration}, [this](bool finished) {
        // A fade that did not finish leaves the loader turning, since the veil may be on its way
        // back.
        if (finished) {
            m_loader->stopAnimating();
        }
    });
}

} // namespace parvelo::acquiring
