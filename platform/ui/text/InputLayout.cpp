/*
 * Breaks a text into lines once, then finds caret rectangles, hit positions and neighbouring caret
 * places in them. Lines are laid out from a zero origin. Placing the layout in an area copies it
 * with a shifted origin, which is added for caret and drawing and taken off for hits.
 */
#include "platform/ui/text/InputLayout.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace parvelo::ui {

// QTextLayout breaks at line separators, not newlines. The swap is one character for one, so
// positions match the text's.
InputLayout::InputLayout(const QString& text, const TextStyle& style, double width)
    : m_layout(std::make_shared<QTextLayout>(QString(text).replace(u'\n', QChar::LineSeparator), style.font))
    , m_wraps(style.numberOfLines != 1)
{
    QTextOption option;
    option.setWrapMode(m_wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);

    // The caret's width is held back so that it fits after a full line: 100 leaves 98.
    const double room = std::max(0.0, width - caretWidth);
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(room);
        line.setPosition({alignmentOffset(style.alignment, room - line.naturalTextWidth()), m_size.height()});
        m_size = {std::max(m_size.width(), line.naturalTextWidth() + caretWidth), m_size.height() + line.height()};
    }
    m_layout->endLayout();
}

InputLayout InputLayout::placedIn(const QRectF& area) const
{
    InputLayout placed = *this;
    placed.m_origin = area.topLeft();
    if (!m_wraps) {
        // Cut to whole units: 17 of text in a height of 40 moves down by 11, not 11.5.
        placed.m_origin.ry() += std::trunc((area.height() - m_size.height()) / 2);
    }
    return placed;
}

QRectF InputLayout::caretRect(int position) const
{
    const QTextLine found = m_layout->lineForTextPosition(position);
    // A position that no line contains gets its caret on the last line.
    const QTextLine line = found.isValid() ? found : m_layout->lineAt(m_layout->lineCount() - 1);
    return QRectF(std::round(line.cursorToX(position)), line.y(), caretWidth, line.height()).translated(m_origin);
}

int InputLayout::positionAt(QPointF point) const
{
    point -= m_origin;
    int index = 0;
    // Points above the first line or below the last count as on that line.
    while (index + 1 < m_layout->lineCount() && point.y() >= m_layout->lineAt(index + 1).y()) {
        ++index;
    }
    return m_layout->lineAt(index).xToCursor(point.x());
}

int InputLayout::positionAfter(int position, QTextLayout::CursorMode mode) const
{
    return m_layout->nextCursorPosition(position, mode);
}

int InputLayout::positionBefore(int position, QTextLayout::CursorMode mode) const
{
    return m_layout->previousCursorPosition(position, mode);
}

void InputLayout::draw(QPainter& painter, const QColor& color, const QList<QTextLayout::FormatRange>& highlights) const
{
    painter.setPen(color);
    m_layout->draw(&painter, m_origin, highlights);
}

} // namespace parvelo::ui
