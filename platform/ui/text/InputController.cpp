/*
 * Turns the events of one text input into edits and caret moves. A dispatcher sends each event to
 * the method for its type, whose answer says whether it was used up. Keys first become a command,
 * a closure that has not run yet, so that asking about a shortcut and pressing the key follow the
 * same decision and only the press changes the text. Edits can destroy the input, so several
 * methods watch it through a QPointer.
 */
#include "platform/ui/text/InputController.h"

#include "platform/core/Callback.h"
#include "platform/ui/application/KeyRepeats.h"
#include "platform/ui/text/EditMenu.h"
#include "platform/ui/text/InputLayout.h"
#include "platform/ui/text/TextInput.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <utility>

namespace parvelo::ui {

namespace {

constexpr std::array<std::pair<QKeySequence::StandardKey, EditAction>, 4> editShortcuts{{
    {QKeySequence::Cut, EditAction::cut},
    {QKeySequence::Copy, EditAction::copy},
    {QKeySequence::Paste, EditAction::paste},
    {QKeySequence::SelectAll, EditAction::selectAll},
}};

// Control+A and Alt+A type nothing because exactly one of the two flags is set; with both or
// neither the text decides. The control characters that Escape and Backspace carry are not text
// either.
bool typesText(const QKeyEvent& event)
{
    // Control with Alt is how some keyboards report AltGr.
    const auto modifiers = event.modifiers();
    const bool isShortcut = modifiers.testFlag(Qt::ControlModifier) != modifiers.testFlag(Qt::AltModifier);
    return !isShortcut && !event.text().isEmpty() && event.text().front().category() != QChar::Other_Control;
}

bool isReturn(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

QTextLayout::CursorMode strideOf(const QKeyEvent& event)
{
    return event.modifiers().testFlag(Qt::ControlModifier) ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
}

} // namespace

InputController::InputController(TextInput& input)
    : m_input(input)
{
    followKeyRepeats();
    m_blinkTimer.callOnTimeout([this] {
        m_isBlinkOn = !m_isBlinkOn;
        m_input.update();
    });
}

bool InputController::handle(QEvent& event)
{
    if (!m_input.isEnabled()) {
        return false;
    }
    switch (event.type()) {
    // Keeps the host's shortcuts from taking the keys that edit.
    case QEvent::ShortcutOverride: return isEditable() && commandFor(static_cast<QKeyEvent&>(event));
    case QEvent::KeyPress: return pressKey(static_cast<QKeyEvent&>(event));
    case QEvent::KeyRelease:
        // Auto-repeat can also report releases while the key is still held, and these must not end
        // the line breaking.
        if (isReturn(static_cast<QKeyEvent&>(event)) && !static_cast<QKeyEvent&>(event).isAutoRepeat()) {
            m_isReturnBreakingLines = false;
        }
        return false;
    // Once the focus has left, the real release may go to another widget, so the flag is dropped
    // here.
    case QEvent::FocusOut: m_isReturnBreakingLines = false; return false;
    case QEvent::InputMethod: return compose(static_cast<QInputMethodEvent&>(event));
    case QEvent::MouseButtonPress: return pressMouse(static_cast<QMouseEvent&>(event));
    case QEvent::MouseMove: return dragMouse(static_cast<QMouseEvent&>(event));
    case QEvent::MouseButtonDblClick: return selectWord(static_cast<QMouseEvent&>(event));
    case QEvent::MouseButtonRelease: return true;
    case QEvent::ContextMenu: return openMenu(static_cast<QContextMenuEvent&>(event).globalPos());
    case QEvent::DragEnter:
    case QEvent::DragMove: return offerDrop(static_cast<QDropEvent&>(event));
    case QEvent::Drop: return drop(static_cast<QDropEvent&>(event));
    default: return false;
    }
}

bool InputController::isCaretLit() const
{
    return m_isBlinkOn && m_input.isFirstResponder() && m_input.window()->focusWidget() == &m_input;
}

void InputController::restartBlinking()
{
    // Each restart begins lit. A flash time of 1000 ms toggles the caret every 500 ms; zero stops
    // the timer and leaves it lit.
    m_isBlinkOn = true;
    const int halfPeriod = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (m_input.isFirstResponder() && halfPeriod > 0) {
        m_blinkTimer.start(halfPeriod);
    } else {
        m_blinkTimer.stop();
    }
}

bool InputController::isEditable() const
{
    return m_input.isFirstResponder() && m_input.isUserInteractionEnabled();
}

bool InputController::pressKey(const QKeyEvent& event)
{
    if (!isEditable()) {
        return false;
    }
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        // Copied, so that the handler outlives an input that it destroys. It gets true for
        // forward, and false for Backtab or Shift with Tab; without a handler the key is not used
        // up.
        const auto onTab = m_input.onTab;
        return onTab && onTab(event.key() == Qt::Key_Tab && !event.modifiers().testFlag(Qt::ShiftModifier));
    }
    const Command command = commandFor(event);
    callIfSet(command);
    return command != nullptr;
}

InputController::Command InputController::commandFor(const QKeyEvent& event)
{
    TextInput& input = m_input;
    // Shortcuts come first: where the platform has Shift+Delete for cut, the deletion below would
    // otherwise take the key and copy nothing.
    if (Command command = shortcutCommandFor(event)) {
        return command;
    }
    if (Command command = deletionCommandFor(event)) {
        return command;
    }
    if (const auto target = caretTargetFor(event)) {
        // Shift keeps the old anchor, so from anchor 3 a move to 5 selects 3 to 5; without it
        // anchor and target coincide and leave a bare caret.
        const int anchor = event.modifiers().testFlag(Qt::ShiftModifier) ? input.m_anchor : *target;
        return [&input, anchor, target] { input.select(anchor, *target); };
    }
    if (isReturn(event)) {
        return returnCommandFor(event);
    }
    if (typesText(event)) {
        const QString text = canType(input.traits().keyboardType, event.text()) ? event.text() : QString();
        return [&input, text] { input.insertText(text); };
    }
    return {};
}

InputController::Command InputController::returnCommandFor(const QKeyEvent& event)
{
    TextInput& input = m_input;
    const bool isFresh = !isRepeatedPress(event);
    if (input.m_lines == TextInput::Lines::single) {
        // Without a handler of its own the key goes on to the screen, whose main button it may work.
        if (!input.delegate.didPressReturn) {
            return {};
        }
        // A key held down must not run through a form and submit it.
        return [&input, isFresh] {
            if (isFresh) {
                callIfSet(input.delegate.didPressReturn);
            }
        };
    }
    return [this, &input, isFresh] {
        if (!isFresh && !m_isReturnBreakingLines) {
            return;
        }
        const QPointer alive(&input);
        const QString before = input.text();
        input.insertText(QStringLiteral("\n"));
        // The newline may be refused or taken for a command, so only a changed text counts as a
        // broken line. The pointer is tested first because reading the text needs a living input.
        if (alive && isFresh) {
            m_isReturnBreakingLines = input.text() != before;
        }
    };
}

InputController::Command InputController::shortcutCommandFor(const QKeyEvent& event) const
{
    TextInput& input = m_input;
    for (const auto& [keys, action] : editShortcuts) {
        if (event.matches(keys)) {
            return [&input, action] { input.performAction(action); };
        }
    }
    if (event.matches(QKeySequence::Undo)) {
        return [&input] { input.undo(); };
    }
    if (event.matches(QKeySequence::Redo)) {
        return [&input] { input.redo(); };
    }
    return {};
}

InputController::Command InputController::deletionCommandFor(const QKeyEvent& event) const
{
    TextInput& input = m_input;
    const bool isBackward = event.key() == Qt::Key_Backspace;
    if (!isBackward && event.key() != Qt::Key_Delete) {
        return {};
    }
    const auto stride = strideOf(event);
    if (isBackward && stride == QTextLayout::SkipCharacters) {
        return [&input] { input.deleteBackward(); };
    }
    const InputLayout layout = input.currentLayout();
    const int caret = input.caretPosition();
    const int limit = isBackward ? layout.positionBefore(caret, stride) : layout.positionAfter(caret, stride);
    // A selection is deleted whatever the stride. Otherwise Control+Backspace at 11 in "hello
    // world" steps back to 6 and removes 6 to 11.
    const TextRange range = input.selectedRange().isEmpty() ? TextRange::between(caret, limit) : input.selectedRange();
    return [&input, range] {
        // At the very start or end there is nothing to remove: the key is used up, but no empty
        // edit goes out.
        if (!range.isEmpty()) {
            input.replace(range, {});
        }
    };
}

std::optional<int> InputController::caretTargetFor(const QKeyEvent& event) const
{
    const InputLayout layout = m_input.currentLayout();
    const int caret = m_input.caretPosition();
    const TextRange selection = m_input.selectedRange();
    // Without Shift, Left and Right only drop a selection and go to its edge: with 3 to 7
    // selected, Left gives 3 and Right gives 7.
    const bool collapses = !selection.isEmpty() && !event.modifiers().testFlag(Qt::ShiftModifier);
    const auto linesAway = [&](int count) -> std::optional<int> {
        const QRectF here = layout.caretRect(caret);
        // Aims one line height from the caret's middle: on a line from 20 to 40, Up aims at 10.
        // Beyond the first or last line the hit falls on the same line again, and the empty result
        // leaves the key to others.
        const int target = layout.positionAt({here.left(), here.center().y() + count * here.height()});
        return layout.caretRect(target).top() == here.top() ? std::nullopt : std::optional(target);
    };
    switch (event.key()) {
    case Qt::Key_Left: return collapses ? selection.location : layout.positionBefore(caret, strideOf(event));
    case Qt::Key_Right: return collapses ? selection.end() : layout.positionAfter(caret, strideOf(event));
    case Qt::Key_Up: return linesAway(-1);
    case Qt::Key_Down: return linesAway(1);
    // Home and End go to the ends of the whole text, even when it has several lines.
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return static_cast<int>(m_input.text().size());
    default: return std::nullopt;
    }
}

bool InputController::compose(const QInputMethodEvent& event)
{
    if (!isEditable()) {
        return false;
    }
    const QPointer input(&m_input);
    const QString& commit = event.commitString();
    // The old composition is cleared before the commit goes in, and the new one is set only after
    // that.
    input->setComposition({});
    if (canType(input->traits().keyboardType, commit)) {
        if (event.replacementLength() > 0) {
            // The start counts from the caret: with the caret at 5, a start of -2 and a length of
            // 2 replace 3 to 5.
            input->replace({input->caretPosition() + event.replacementStart(), event.replacementLength()}, commit);
        } else {
            input->insertText(commit);
        }
    }
    // The commit may have destroyed the input or moved the focus to another field; the new
    // composition is then dropped.
    if (input && input->isFirstResponder()) {
        input->setComposition(event.preeditString());
    }
    return true;
}

bool InputController::pressMouse(const QMouseEvent& event)
{
    const QPointer input(&m_input);
    callIfSet(input->onTouchDown);
    // The press is used up even if the handler destroyed the input or the input does not take the
    // focus.
    if (!input || !input->becomeFirstResponder()) {
        return true;
    }
    const int position = positionAt(event.position());
    if (event.button() == Qt::LeftButton) {
        input->select(event.modifiers().testFlag(Qt::ShiftModifier) ? input->m_anchor : position, position);
    } else if (event.button() == Qt::MiddleButton && input->canPerformAction(EditAction::paste)) {
        input->setCaretPosition(position);
        if (input) {
            input->insertText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
    }
    return true;
}

bool InputController::dragMouse(const QMouseEvent& event)
{
    if (!event.buttons().testFlag(Qt::LeftButton) || !isEditable()) {
        return false;
    }
    m_input.select(m_input.m_anchor, positionAt(event.position()));
    return true;
}

bool InputController::selectWord(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || !isEditable()) {
        return pressMouse(event);
    }
    const QString text = m_input.displayedText();
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    // Held to the last character so that a click past the end finds the last word. In "hello
    // world" a hit at 8 goes forward to 11, then back to 6, and selects "world".
    words.setPosition(std::min<qsizetype>(positionAt(event.position()), text.size() - 1));
    const auto end = static_cast<int>(words.toNextBoundary());
    m_input.select(static_cast<int>(words.toPreviousBoundary()), end);
    return true;
}

bool InputController::openMenu(QPoint globalPosition)
{
    if (isEditable()) {
        showEditMenu(m_input, globalPosition);
    }
    return true;
}

bool InputController::offerDrop(QDropEvent& event) const
{
    // A move would have the source delete its text after the drop, so every drag event is set to
    // copy.
    event.setDropAction(Qt::CopyAction);
    return event.mimeData()->hasText() && acceptsInteraction(m_input) && m_input.canPerformAction(EditAction::paste);
}

bool InputController::drop(QDropEvent& event)
{
    if (!offerDrop(event)) {
        return false;
    }
    const QPointer input(&m_input);
    if (input->becomeFirstResponder()) {
        input->setCaretPosition(positionAt(event.position()));
    }
    // Taking the focus and moving the caret come before this, so the input must still exist and
    // hold the focus to receive the text.
    if (input && input->isFirstResponder()) {
        input->insertText(event.mimeData()->text());
    }
    return true;
}

int InputController::positionAt(QPointF point) const
{
    return m_input.currentLayout().positionAt(point);
}

} // namespace parvelo::ui
