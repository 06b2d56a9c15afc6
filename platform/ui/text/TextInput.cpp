#include "platform/ui/text/TextInput.h"

#include "platform/core/Callback.h"
#include "platform/ui/controls/Accessibility.h"
#include "platform/ui/controls/Repaint.h"
#include "platform/ui/text/InputController.h"
#include "platform/ui/text/InputLayout.h"
#include "platform/ui/text/Pasteboard.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QtMath>
#include <algorithm>
#include <utility>

namespace parvelo::ui {

namespace {

constexpr QChar bullet = u'•';
constexpr double selectionAlpha = 0.25;
constexpr double unlimitedWidth = 1e6;

/// Takes the closure by value, so that it may destroy the input it belongs to.
template <class... Params, class... Args>
bool allows(std::function<bool(Params...)> question, const Args&... args)
{
    return !question || question(args...);
}

int lengthOf(const QString& text)
{
    return static_cast<int>(text.size());
}

/// The one edit that turns a text into another.
std::pair<TextRange, QString> difference(const QString& from, const QString& to)
{
    const int shorter = std::min(lengthOf(from), lengthOf(to));
    int head = 0;
    while (head < shorter && from[head] == to[head]) {
        ++head;
    }
    int tail = 0;
    while (head + tail < shorter && from[from.size() - tail - 1] == to[to.size() - tail - 1]) {
        ++tail;
    }
    return {TextRange::between(head, lengthOf(from) - tail), to.mid(head, to.size() - head - tail)};
}

/// The scroll offset along one axis that keeps the caret within `room` and leaves no gap after the text.
double revealingOffset(double offset, double caretStart, double caretEnd, double room, double textLength)
{
    offset = std::min(std::max(offset, caretEnd - room), caretStart);
    return std::clamp(offset, 0.0, std::max(0.0, textLength - room));
}

} // namespace

TextInput::TextInput(Lines lines, QWidget* parent)
    : Responder(parent)
    , m_lines(lines)
    , m_style{.numberOfLines = lines == Lines::single ? 1 : 0}
    , m_controller(std::make_unique<InputController>(*this))
{
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    setCursor(Qt::IBeamCursor);
    setAccessibleRole(*this, QAccessible::EditableText);
    setTraits({});
}

TextInput::~TextInput() = default;

void TextInput::setText(const QString& text)
{
    if (!m_isApplyingEdit && text != m_text) {
        m_history = {};
    }
    store(text, lengthOf(text));
}

void TextInput::setSelectedRange(TextRange range)
{
    select(range.location, range.end());
}

void TextInput::setCaretPosition(int position)
{
    select(position, position);
}

void TextInput::select(int anchor, int caret)
{
    if (clamped(anchor) == m_anchor && clamped(caret) == m_caret) {
        return;
    }
    m_anchor = clamped(anchor);
    m_caret = clamped(caret);
    displayDidChange();
    tellReadersOfCaret();
    callIfSet(delegate.didChangeSelection);
}

QRect TextInput::caretRect(int position) const
{
    return currentLayout().caretRect(clamped(position)).toAlignedRect();
}

void TextInput::replace(TextRange range, const QString& replacement)
{
    const QPointer self(this);
    const QString oldText = m_text;
    const bool isNested = std::exchange(m_isApplyingEdit, true);
    applyIfAllowed(TextRange::between(clamped(range.location), clamped(range.end())), replacement);
    if (!self || isNested) {
        return;
    }
    m_isApplyingEdit = false;
    if (m_text != oldText && !m_traits.isSecureTextEntry) {
        m_history.record(oldText);
    }
}

void TextInput::insertText(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n?|\n"));
    const QString separator = m_lines == Lines::single ? QStringLiteral(" ") : QStringLiteral("\n");
    if (!text.isEmpty()) {
        replace(selectedRange(), QString(text).replace(lineBreak, separator));
    }
}

void TextInput::deleteBackward()
{
    if (!selectedRange().isEmpty()) {
        replace(selectedRange(), {});
    } else if (m_caret > 0) {
        replace(TextRange::between(currentLayout().positionBefore(m_caret), m_caret), {});
    }
}

void TextInput::sendEditingChanged()
{
    callIfSet(delegate.didChange);
}

void TextInput::undo()
{
    EditHistory history = m_history;
    const auto text = history.stepBack(m_text);
    travelTo(text, std::move(history));
}

void TextInput::redo()
{
    EditHistory history = m_history;
    const auto text = history.stepForward(m_text);
    travelTo(text, std::move(history));
}

bool TextInput::canPerformAction(EditAction action) const
{
    switch (action) {
    case EditAction::cut:
    case EditAction::copy: return !selectedRange().isEmpty() && !m_traits.isSecureTextEntry;
    case EditAction::paste: return true;
    case EditAction::selectAll: break;
    }
    return !m_text.isEmpty();
}

void TextInput::performAction(EditAction action)
{
    if (!canPerformAction(action)) {
        return;
    }
    const TextRange selection = selectedRange();
    if (action == EditAction::cut || action == EditAction::copy) {
        pasteboard::setString(m_text.mid(selection.location, selection.length));
    }
    switch (action) {
    case EditAction::cut: replace(selection, {}); break;
    case EditAction::paste: insertText(pasteboard::string().value_or(QString())); break;
    case EditAction::selectAll: select(0, lengthOf(m_text)); break;
    case EditAction::copy: break;
    }
}

void TextInput::setPlaceholder(const QString& text)
{
    setAttributedPlaceholder({text});
}

void TextInput::setAttributedPlaceholder(const AttributedText& text)
{
    if (m_placeholder == text) {
        return;
    }
    if (accessibleName() == m_placeholder.text) {
        setAccessibleName(text.text);
    }
    m_placeholder = text;
    updateGeometry();
    update();
}

void TextInput::setFont(const QFont& font)
{
    m_style.font = font;
    updateGeometry();
    displayDidChange();
}

void TextInput::setTextColor(const Color& color)
{
    if (std::exchange(m_style.color, color) != color) {
        update();
    }
}

void TextInput::setTextAlignment(TextAlignment alignment)
{
    m_style.alignment = alignment;
    displayDidChange();
}

void TextInput::setTraits(const TextInputTraits& traits)
{
    m_traits = traits;
    setInputMethodHints(ui::inputMethodHints(traits));
    displayDidChange();
}

void TextInput::setKeyboardType(KeyboardType type)
{
    m_traits.keyboardType = type;
    setTraits(m_traits);
}

void TextInput::setSecureTextEntry(bool secure)
{
    m_traits.isSecureTextEntry = secure;
    setTraits(m_traits);
}

QSize TextInput::sizeHint() const
{
    const QSizeF text = layoutFor({0, 0, unlimitedWidth, 0}).size();
    const int placeholderWidth = TextBlock(m_placeholder, m_style).size().width();
    return QSize(std::max(qCeil(text.width()), placeholderWidth), qCeil(text.height())).grownBy(contentsMargins());
}

QSize TextInput::minimumSizeHint() const
{
    return QSize(0, lineHeight(m_style.font)).grownBy(contentsMargins());
}

int TextInput::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const QSizeF text = layoutFor(QRect(0, 0, width - margins.left() - margins.right(), 0)).size();
    return qCeil(text.height()) + margins.top() + margins.bottom();
}

QVariant TextInput::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const QString visibleText = shownText();
    switch (query) {
    case Qt::ImEnabled: return isFirstResponder();
    case Qt::ImCursorRectangle: return caretRect(m_caret);
    case Qt::ImFont: return m_style.font;
    case Qt::ImCursorPosition: return m_caret;
    case Qt::ImAnchorPosition: return m_anchor;
    case Qt::ImSurroundingText: return visibleText;
    case Qt::ImCurrentSelection: return visibleText.mid(selectedRange().location, selectedRange().length);
    case Qt::ImEnterKeyType: return enterKeyType(m_traits.returnKeyType);
    default: return Responder::inputMethodQuery(query);
    }
}

bool TextInput::shouldBeginEditing()
{
    return allows(delegate.shouldBeginEditing);
}

void TextInput::didBeginEditing()
{
    displayDidChange();
    callIfSet(delegate.didBeginEditing);
}

bool TextInput::shouldEndEditing()
{
    return allows(delegate.shouldEndEditing);
}

void TextInput::didEndEditing()
{
    m_anchor = m_caret;
    setComposition({});
    callIfSet(delegate.didEndEditing);
}

void TextInput::draw(QPainter& painter)
{
    painter.setClipRect(m_lines == Lines::single ? QRect(contentsRect().x(), 0, contentsRect().width(), height())
                                                 : rect());
    if (m_text.isEmpty() && m_composition.isEmpty()) {
        drawPlaceholder(painter);
    }
    QTextLayout::FormatRange selection{selectedRange().location, isFirstResponder() ? selectedRange().length : 0, {}};
    selection.format.setBackground(tintColor().withAlpha(selectionAlpha).resolved(this));
    QTextLayout::FormatRange composition{m_caret, lengthOf(m_composition), {}};
    composition.format.setFontUnderline(true);

    const InputLayout layout = currentLayout();
    layout.draw(painter, m_style.color.resolved(this), {selection, composition});
    if (m_controller->isCaretLit() && selectedRange().isEmpty()) {
        const QRectF caret = layout.caretRect(m_caret + lengthOf(m_composition));
        painter.fillPath(roundedPath(caret, caret.width()), tintColor().resolved(this));
    }
}

bool TextInput::event(QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::ContentsRectChange) {
        revealCaret();
    }
    if (m_controller->handle(*event)) {
        event->accept();
        return true;
    }
    return Responder::event(event);
}

QString TextInput::shownText() const
{
    return m_traits.isSecureTextEntry ? QString(m_text.size(), bullet) : m_text;
}

/// Only the part that changed, so that a reader speaks what was typed or taken away, not the whole text again.
void TextInput::tellReadersOfText(const QString& oldShown)
{
    const QString shown = shownText();
    if (!QAccessible::isActive() || shown == oldShown) {
        return;
    }
    const auto common = std::min(shown.size(), oldShown.size());
    qsizetype start = 0;
    while (start < common && shown[start] == oldShown[start]) {
        ++start;
    }
    qsizetype tail = 0;
    while (tail < common - start && shown[shown.size() - 1 - tail] == oldShown[oldShown.size() - 1 - tail]) {
        ++tail;
    }
    const QString removed = oldShown.mid(start, oldShown.size() - start - tail);
    const QString inserted = shown.mid(start, shown.size() - start - tail);
    const int position = static_cast<int>(start);
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(this, position, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, position, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, position, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

void TextInput::tellReadersOfCaret()
{
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent event(this, m_caret);
        QAccessible::updateAccessibility(&event);
    }
}

QString TextInput::displayedText() const
{
    const QString text = QString(m_text).insert(m_caret, m_composition);
    return m_traits.isSecureTextEntry ? QString(text.size(), bullet) : text;
}

InputLayout TextInput::layoutFor(const QRectF& area) const
{
    const QString text = displayedText();
    const auto shape = [&] { return InputLayout(text, m_style, area.width()); };
    return m_layout.get({text, m_style.font, m_style.alignment, area.width()}, shape).placedIn(area);
}

InputLayout TextInput::currentLayout() const
{
    return layoutFor(QRectF(contentsRect()).translated(-m_scroll));
}

int TextInput::clamped(int position) const
{
    return std::clamp(position, 0, lengthOf(m_text));
}

void TextInput::store(const QString& text, int caret)
{
    const TextRange oldSelection = selectedRange();
    const QString oldShown = shownText();
    m_text = text;
    m_caret = clamped(caret);
    m_anchor = m_caret;
    updateGeometry();
    displayDidChange();
    tellReadersOfText(oldShown);
    tellReadersOfCaret();

    const QPointer self(this);
    callIfSet(onTextChange);
    if (self && selectedRange() != oldSelection) {
        callIfSet(delegate.didChangeSelection);
    }
}

void TextInput::applyIfAllowed(TextRange range, const QString& replacement)
{
    const QPointer self(this);
    if (!allows(delegate.shouldChange, range, replacement) || !self) {
        return;
    }
    // The delegate may have shortened the text and still have said yes.
    range = TextRange::between(clamped(range.location), clamped(range.end()));
    store(QString(m_text).replace(range.location, range.length, replacement), range.location + lengthOf(replacement));
    if (self) {
        sendEditingChanged();
    }
}

void TextInput::travelTo(const std::optional<QString>& text, EditHistory historyAfterwards)
{
    if (!text) {
        return;
    }
    const QPointer self(this);
    const auto [range, replacement] = difference(m_text, *text);
    replace(range, replacement);
    if (self) {
        m_history = std::move(historyAfterwards);
    }
}

void TextInput::setComposition(const QString& text)
{
    m_composition = text;
    updateGeometry();
    displayDidChange();
}

void TextInput::drawPlaceholder(QPainter& painter) const
{
    TextStyle style = m_style;
    style.color = colors::placeholderText();
    const TextBlock block(m_placeholder, style, contentsRect().width(), appearanceOf(this));
    block.draw(painter, QPointF(contentsRect().left(), currentLayout().caretRect(0).top()));
}

void TextInput::displayDidChange()
{
    revealCaret();
    m_controller->restartBlinking();
    if (hasFocus()) {
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    }
    updateFromOpaqueAncestor(*this);
}

void TextInput::revealCaret()
{
    if (!isFirstResponder()) {
        m_scroll = {};
        return;
    }
    const QSizeF room = contentsRect().size();
    const InputLayout layout = layoutFor({QPointF(), room});
    const QRectF caret = layout.caretRect(m_caret + lengthOf(m_composition));
    if (m_lines == Lines::single) {
        m_scroll.rx() = revealingOffset(m_scroll.x(), caret.left(), caret.right(), room.width(), layout.size().width());
    } else {
        m_scroll.ry() =
            revealingOffset(m_scroll.y(), caret.top(), caret.bottom(), room.height(), layout.size().height());
    }
}

} // namespace parvelo::ui
