#pragma once

#include "platform/ui/application/HeldKey.h"
#include "platform/ui/controls/View.h"
#include "platform/ui/screens/ContainerView.h"
#include "platform/ui/screens/ResizeWatcher.h"

#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class QMouseEvent;

namespace parvelo::ui {

class ViewController;
class Window;

/// Covers the host's window while a flow is shown: the dimmed backdrop with the flow's area on it.
/// No click, key or shortcut gets past it to the host.
///
/// Return, Enter, Space or Escape held down acts only on the screen where it went down: its repeats and its release do
/// not reach a screen shown meanwhile, which would take them for a press of its own, nor the host once the stage has
/// gone; those of a key that went down before the stage was shown reach no screen. A repeat that the window system
/// delivers as a fresh press reaches its own screen marked as the repeat it is. Likewise a press whose screen another
/// covers before the button goes up ends there without being a click.
class Stage : public View {
public:
    Stage(QWidget* hostWindow, Window& window);
    ~Stage() override;

    [[nodiscard]] View* area() const { return m_area; }

    /// Shows the stage above all else in the window and gives a new top container the focus.
    [[nodiscard]] ContainerView* addContainer();

    void setBackdropVisible(bool visible, bool animated);
    void setInputBlocked(bool blocked);

    /// Whether the widget lies on the stage and on no screen that others cover.
    [[nodiscard]] bool isReachable(const QWidget* widget) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void fitWindow();
    void reportOrientation() const;
    [[nodiscard]] ContainerView* topContainer() const;
    /// Lets assistive tools see only the screen that the customer sees: the top one that is not leaving.
    void updateReaderView();
    /// What becomes of a key event for a key held down.
    enum class HeldKeyStroke { pass, drop, passAsRepeat };
    [[nodiscard]] HeldKeyStroke followHeldKey(const QKeyEvent& event);
    /// Ends the press of a widget on a covered screen, or one in transition, without a click; false for any other.
    bool endPressOnCoveredScreen(QObject* watched, const QMouseEvent& release);
    void stopFiltering();

    /// A key that works a screen, since it went down, and the screen on top then.
    struct HeldScreenKey {
        HeldKey key;
        std::weak_ptr<ViewController> screen;
    };

    QPointer<Window> m_window;
    View* m_area;
    View* m_shield;
    ResizeWatcher m_windowWatcher;
    std::optional<HeldScreenKey> m_heldKey;
    bool m_isFiltering = false;
    bool m_isEndingPress = false;
};

} // namespace parvelo::ui
