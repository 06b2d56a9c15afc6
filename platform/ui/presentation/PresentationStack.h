#pragma once

#include "platform/ui/presentation/Presentation.h"

#include <QPointer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace parvelo::ui {

class Stage;
class ViewController;
class Window;

/// The controllers presented in one window, bottom first. A request changes who presents whom at
/// once; its transition waits until those asked for earlier have ended.
class PresentationStack : public std::enable_shared_from_this<PresentationStack> {
public:
    using Completion = std::function<void()>;

    PresentationStack(Window& window, QWidget* hostWindow);

    [[nodiscard]] bool isEmpty() const { return m_presentations.empty(); }
    [[nodiscard]] QWidget* area() const;

    [[nodiscard]] std::shared_ptr<Presentation> presentationOf(const ViewController& controller) const;
    [[nodiscard]] std::shared_ptr<Presentation> presentationFrom(const ViewController& presenter) const;

    /// Over the topmost controller that is not leaving.
    void present(std::shared_ptr<ViewController> controller, bool animated, Completion completion);

    /// The controller and all above it.
    void dismiss(const ViewController& controller, bool animated, Completion completion);

    /// The controller and all above it but the topmost that stays, at once, once the transitions asked for so far have
    /// ended: the topmost covers them, so nothing of their going is seen, and it then stands on the controller's
    /// presenter. Where nothing stays above the controller by then, they go as a dismissal takes them.
    void dismissBelowTop(const ViewController& controller, bool animated, Completion completion);

    void afterTransitions(Completion action);

    /// The window is going: dismisses everything at once and runs the outstanding completions.
    void close();

private:
    using Presentations = std::vector<std::shared_ptr<Presentation>>;

    struct Request {
        /// Calls its argument when the transition has ended. Empty for a mere completion.
        std::function<void(Completion done)> transition;
        Completion completion;
    };

    [[nodiscard]] std::shared_ptr<ViewController> topmostStaying() const;
    /// The controller's presentation and those above it that are not leaving, bottom first; none where its own is.
    [[nodiscard]] Presentations stayingFrom(const ViewController& controller) const;
    void enqueue(Request request);
    void runRequests();
    void finishRequest();
    void enter(const std::shared_ptr<Presentation>& presentation, bool animated, Completion done);
    void leave(const Presentations& topFirst, bool animated, Completion done);
    void finishLeaving(const Presentations& topFirst);
    void leaveBelow(const std::shared_ptr<Presentation>& top, const Presentations& topFirst, bool animated,
                    Completion done);
    void forget(const std::shared_ptr<Presentation>& presentation);

    Window& m_window;
    QPointer<Stage> m_stage;
    Presentations m_presentations;
    std::deque<Request> m_requests;
    bool m_isInTransition = false;
    bool m_isRunningRequests = false;
    bool m_isClosed = false;
};

} // namespace parvelo::ui
