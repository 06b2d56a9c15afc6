#pragma once

#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/screens/ViewController.h"

#include <memory>
#include <vector>

namespace parvelo::ui {

class NavigationView;

/// A stack of screens under a navigation bar. The stack changes at once; only the picture is animated.
class NavigationController : public ViewController {
public:
    using Stack = std::vector<std::shared_ptr<ViewController>>;

    NavigationController();
    explicit NavigationController(std::shared_ptr<ViewController> rootViewController);
    ~NavigationController() override;

    /// Bottom first.
    [[nodiscard]] const Stack& viewControllers() const { return children(); }
    [[nodiscard]] std::shared_ptr<ViewController> topViewController() const;

    void setViewControllers(Stack controllers, bool animated);
    void pushViewController(std::shared_ptr<ViewController> controller, bool animated);

    /// The root is never popped.
    void popViewController(bool animated);
    void popToViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    void popToRootViewController(bool animated);

    /// Loads the view.
    [[nodiscard]] NavigationBar* navigationBar();

    void setNavigationBarHidden(bool hidden);

    /// Whether a drag from the left edge goes back, as the back button does.
    void setInteractivePopEnabled(bool enabled) { m_isInteractivePopEnabled = enabled; }

protected:
    void loadView() final;
    [[nodiscard]] Stack childrenOnShow() const final;

private:
    enum class Direction { forward, back };

    [[nodiscard]] bool contains(const std::shared_ptr<ViewController>& controller) const;
    void release(const std::shared_ptr<ViewController>& controller);
    void showTop(Direction direction, bool animated);
    void beginTransition(Direction direction, bool animated);
    void finishTransition();
    void updateBar();
    [[nodiscard]] bool canPopInteractively() const;

    QPointer<NavigationView> m_navigationView;
    std::shared_ptr<ViewController> m_shown;
    std::shared_ptr<ViewController> m_leaving;
    bool m_isInTransition = false;
    bool m_isChangingScreens = false;
    bool m_isBarHidden = false;
    bool m_isInteractivePopEnabled = true;
};

} // namespace parvelo::ui
