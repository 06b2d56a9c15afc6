#pragma once

#include "ParveloSDK/Navigation/AdaptiveNavigation.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace parvelo {

class TolvaneHost;

/// Starts coordinators over a window's own content, with a new host for each flow.
class WindowHost : public AdaptiveNavigation {
public:
    explicit WindowHost(QWidget* window);

    /// Does nothing when the window is gone.
    void start(StartRequest request) override;

private:
    QPointer<QWidget> m_window;
    std::shared_ptr<TolvaneHost> m_tolvaneHost;
};

/// The base of a coordinator that has a whole window instead of a screen of its own.
struct WindowCoordinator {
    std::shared_ptr<WindowHost> navigation;
};

} // namespace parvelo
