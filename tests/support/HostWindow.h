#pragma once

#include "platform/ui/screens/ViewController.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>

namespace parvelo::test {

inline constexpr QSize phoneSize{390, 844};
inline constexpr QSize desktopSize{1200, 900};

/// A shown window of a host application, and a customer's hands in it.
///
/// Input enters at the window, as real input does: what is covered, disabled or blocked gets none.
/// Helpers that name a widget fail the test when it is not on screen. A click, and Space or Return, wait as a customer
/// would for the control that they are aimed at to end the pause that it takes on show; a press and a release of the
/// mouse come at once.
class HostWindow {
public:
    explicit HostWindow(QSize size = phoneSize);
    ~HostWindow();

    [[nodiscard]] QWidget* widget() const { return m_widget.get(); }
    [[nodiscard]] std::shared_ptr<ui::ViewController> rootViewController() const;

    /// What the customer sees; the root controller when nothing is presented.
    [[nodiscard]] std::shared_ptr<ui::ViewController> topViewController() const;

    /// Presents the controller over the host and finishes the animations.
    void present(std::shared_ptr<ui::ViewController> controller);

    /// The same inside a plain navigation controller.
    void presentInNavigation(std::shared_ptr<ui::ViewController> controller);

    /// Shows a lone view, which the window then owns, at the top of a white screen.
    void showView(QWidget* view);

    void resize(QSize size);

    /// Destroys the host's window, as a host might in mid-flow.
    void destroy();

    /// Opens a new window in place of a destroyed one, as a host that is started again does.
    void reopen(QSize size = phoneSize);

    /// The frontmost shown widget with this object name, or none.
    template <class Widget = QWidget>
    [[nodiscard]] Widget* find(const QString& objectName) const
    {
        return dynamic_cast<Widget*>(findNamed(objectName));
    }

    /// The frontmost shown label with this text or control with this title or accessible name, or none.
    /// No-break spaces match plain ones, and the joiners that only keep a line whole are not read.
    [[nodiscard]] QWidget* findText(const QString& text) const;

    /// Every such text of the top presented screen, in the order of its widgets.
    [[nodiscard]] QStringList texts() const;

    /// Whether one of `texts()` contains the fragment.
    [[nodiscard]] bool shows(const QString& fragment) const;

    /// A widget's rectangle in the window's coordinates.
    [[nodiscard]] QRect frameOf(const QWidget* widget) const;

    /// Clicks in the widget's middle, after scrolling it into view; fails if that is outside the window. Animations
    /// are left running.
    void click(QWidget* widget);

    /// Clicks the widget with this object name, else with this text.
    void click(const QString& nameOrText);
    void clickAt(QPoint point);

    /// Presses, moves steadily for the given time and releases. No real or clock time passes.
    void drag(QPoint from, QPoint by, std::chrono::milliseconds duration = std::chrono::seconds(1));
    void mouseDown(QPoint point);
    void mouseMove(QPoint point, std::chrono::milliseconds after = std::chrono::milliseconds(16));
    void mouseUp(QPoint point);

    /// Turns the wheel over a point; a positive distance moves on through the content.
    void scroll(QPoint point, int distance);

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    /// One key press per character, in any script.
    void type(const QString& text);

    /// Finishes the animations and writes `build/screens/<name>.png`.
    void saveScreen(const QString& name);
    /// The same with the animations where they are.
    void saveFrame(const QString& name);

private:
    [[nodiscard]] QWidget* findNamed(const QString& objectName) const;

    std::unique_ptr<QWidget> m_widget;
};

/// Lets time pass until no animation runs, those that start as the layout settles included: a manual clock is advanced
/// by just that much, the real one is waited for.
void finishAnimations();

/// Lets the clock run until no view around the widget is in the pause that it takes on show, as a customer waits to see
/// a control before pressing it. Nothing happens for none.
void waitOutPauseOnShow(const QWidget* widget);

/// Writes `build/screens/<name>.png` of any widget, such as another top-level window.
void saveScreenOf(QWidget* widget, const QString& name);

/// Runs the main loop, finishing animations as they start, until the condition holds and no animation runs.
/// False when real time runs out first; an animation that never ends makes it so.
[[nodiscard]] bool settleUntil(const std::function<bool()>& condition);

} // namespace parvelo::test
