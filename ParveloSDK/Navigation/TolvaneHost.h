#pragma once

#include "ParveloSDK/Navigation/AdaptiveNavigation.h"
#include "ParveloSDK/Navigation/Coordinator.h"
#include "ParveloSDK/Navigation/Frame.h"
#include "platform/core/dispatch/Timer.h"

#include <any>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo {

struct TolvaneHostState {
    enum class Stage { ready, batching, purging };

    Stage stage = Stage::ready;
    /// False once the root coordinator has finished.
    bool notDead = true;
};

/// Shows and removes the screens of one flow. Always made with `std::make_shared`.
///
/// Each coordinator's screen is presented over the one before. A result is delivered first, while
/// the screens still show; all that finish during that delivery leave in one dismissal. A start
/// waits for a dismissal to end, and of those asked for during one delivery only the first runs.
///
/// A navigation start in the navigation controller that is on top already, be it the host's root,
/// pushes the screen instead, and the finish pops it.
///
/// Screens held during a delivery stay presented over the top frame's screen: the next presentation goes over them,
/// and they leave beneath it once it has arrived; a push goes beneath them, and they are dismissed.
class TolvaneHost : public AdaptiveNavigation, public std::enable_shared_from_this<TolvaneHost> {
public:
    explicit TolvaneHost(std::weak_ptr<ui::ViewController> root);

    [[nodiscard]] std::shared_ptr<ui::ViewController> rootViewController() const { return m_root.lock(); }

    [[nodiscard]] const TolvaneHostState& state() const { return m_state; }

    void start(StartRequest request) override;
    void holdFinishedScreens(std::function<void()> close) override;
    void revealHeldScreens() override;
    void sayOnHeldScreens(const QString& words) override;

    /// Takes every screen of the flow away at once. The first coordinator's starter gets what a dismissal gives, the
    /// others report nothing, and nothing starts afterwards.
    void close();

private:
    using Stage = TolvaneHostState::Stage;

    [[nodiscard]] bool accepts(const StartRequest& request) const;
    [[nodiscard]] std::shared_ptr<ui::ViewController> presenter() const;
    void runHeldStarts();
    void runStart(const StartRequest& request);
    void present(const StartRequest& request, const std::shared_ptr<ui::ViewController>& screen,
                 const std::shared_ptr<ui::ViewController>& presenter);
    void push(const StartRequest& request, const std::shared_ptr<ui::ViewController>& screen);
    Frame& addFrame(const StartRequest& request, ui::ViewController& shown,
                    const std::shared_ptr<ui::ViewController>& previous);
    void finishFrame(const CommonCoordinatorAny* coordinator, FrameState reason, const std::any& result);
    void purge();
    void focusScreenShownAgain(const Frame& lowest);
    void removeScreens(const Frame& lowest);
    void pop(ui::NavigationController& navigationController, const std::shared_ptr<ui::ViewController>& target);
    [[nodiscard]] std::vector<Frame> dropFinishedFrames();
    void holdScheduledStart();
    /// False when the lowest finished frame's screens cannot stay: the flow has ended, or they were taken away already
    /// or pushed.
    bool holdScreens(const Frame& lowest, const std::function<void()>& close);
    void coverHeldScreens();

    std::vector<Frame> m_frames;
    std::weak_ptr<ui::ViewController> m_root;
    TolvaneHostState m_state;
    /// The one start of the delivery in progress.
    std::optional<StartRequest> m_scheduledStart;
    /// Starts that wait for a dismissal to end.
    std::deque<StartRequest> m_heldStarts;
    /// Holds them back after an animated pop too.
    Timer m_popDelay;
    /// Asked for during the delivery in progress: the close that the held screens offer.
    std::optional<std::function<void()>> m_holdClose;
    /// The lowest of the finished screens that wait to be covered.
    std::weak_ptr<ui::ViewController> m_heldScreen;
    Subscription m_heldScreenDismissal;
};

} // namespace parvelo
