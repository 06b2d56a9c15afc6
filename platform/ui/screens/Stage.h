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
///
/// The focus goes from a control to a control, never to a screen's container, which a reader would name as nothing.
/// While it rests on nothing that the screen on top can take keys at (nowhere, on the host's, on a screen that another
/// covers, on a control that has hidden or cannot be worked, or where it was withdrawn from), the keys go to that
/// screen's container, until a control of the screen takes the focus.
class Stage : public View {
public:
    Stage(QWidget* hostWindow, Window& window);
    ~Stage() override;

    [[nodiscard]] View* area() const { return m_area; }

    /// Shows the stage above all else in the window and puts a new top container on it. The focus stays where it is
    /// until a control of the new screen takes it.
    [[nodiscard]] ContainerView* addContainer();

    void setBackdropVisible(bool visible, bool animated);
    void setInputBlocked(bool blocked);

    /// Whether the widget lies on the stage and on no screen that others cover.
    [[nodiscard]] bool isReachable(const QWidget* widget) const;
    /// Whether the window's focus rests where the screen on top takes no keys, which then go to its container.
    [[nodiscard]] bool isFocusAdrift() const;
    /// Marks a focus that lies at or below the widget as adrift where it stays, until it moves: the widget's part of
    /// the screen is going, but no control has come to take the focus yet.
    void withdrawFocus(const QWidget& widget);
    /// Gives the control the focus as a screen comes to rest or leaves, or as the control that had it hides, where no
    /// one has chosen where it goes.
    void placeFocus(QWidget& control);
    /// Whether the focus rests where `placeFocus` put it, or on a screen that a new one covered, and neither the
    /// customer nor a screen has moved it since.
    [[nodiscard]] bool isFocusPlaced() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void fitWindow();
    void reportOrientation() const;
    [[nodiscard]] ContainerView* topContainer() const;
    /// Whether keys at the widget, which has the focus, work the screen on top.
    [[nodiscard]] bool takesKeys(const QWidget& widget) const;
    /// Gives the focus that has hidden or been disabled to the next control that can act, if there is one.
    void handOnFocus(const QWidget& current);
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
    QPointer<QWidget> m_withdrawnFocus;
    QPointer<QWidget> m_placedFocus;
    bool m_isFiltering = false;
    bool m_isEndingPress = false;
    /// While a key that the focus takes none of goes on to the screen's container.
    bool m_isPassingKeyOn = false;
    bool m_isPassingTab = false;
};

/// The stage that the widget lies on, if any.
[[nodiscard]] Stage* stageOf(QWidget* widget);

/// Ends any editing at or below the widget, whose part of the screen is going: a focus that is there stays where it is,
/// taking no keys, until a control takes it; the keys go to the screen on top meanwhile.
void withdrawFocusFrom(QWidget* widget);

} // namespace parvelo::ui
