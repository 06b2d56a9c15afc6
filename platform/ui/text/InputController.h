#pragma once

#include <QPointF>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

class QDropEvent;
class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

namespace parvelo::ui {

class TextInput;

/// Turns keys, clicks, drops and input-method events into the edits and caret moves of one text input, and blinks
/// its caret. Every edit goes through `TextInput::replace`, and so past the delegate.
class InputController {
public:
    explicit InputController(TextInput& input);

    /// True when the event was used up; the input may be gone by then.
    [[nodiscard]] bool handle(QEvent& event);

    [[nodiscard]] bool isCaretLit() const;
    void restartBlinking();

private:
    using Command = std::function<void()>;

    [[nodiscard]] bool isEditable() const;
    [[nodiscard]] bool pressKey(const QKeyEvent& event);
    /// What a key does to the text; empty for a key that is not ours.
    [[nodiscard]] Command commandFor(const QKeyEvent& event);
    [[nodiscard]] Command returnCommandFor(const QKeyEvent& event);
    [[nodiscard]] Command shortcutCommandFor(const QKeyEvent& event) const;
    [[nodiscard]] Command deletionCommandFor(const QKeyEvent& event) const;
    [[nodiscard]] std::optional<int> caretTargetFor(const QKeyEvent& event) const;
    [[nodiscard]] bool compose(const QInputMethodEvent& event);
    [[nodiscard]] bool pressMouse(const QMouseEvent& event);
    [[nodiscard]] bool dragMouse(const QMouseEvent& event);
    [[nodiscard]] bool selectWord(const QMouseEvent& event);
    [[nodiscard]] bool openMenu(QPoint globalPosition);
    [[nodiscard]] bool offerDrop(QDropEvent& event) const;
    [[nodiscard]] bool drop(QDropEvent& event);
    [[nodiscard]] int positionAt(QPointF point) const;

    TextInput& m_input;
    QTimer m_blinkTimer;
    bool m_isBlinkOn = true;
    /// Whether the Return held down went down here and broke a line: only then do its repeats break more. A Return
    /// that the delegate took for a command, such as moving on to the next field, must not repeat that command, and
    /// one that went down elsewhere breaks nothing here.
    bool m_isReturnBreakingLines = false;
};

} // namespace parvelo::ui
