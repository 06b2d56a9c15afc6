#pragma once

#include "platform/ui/drawing/TextBlock.h"

#include <QRectF>
#include <QTextLayout>
#include <memory>

class QPainter;

namespace parvelo::ui {

/// The geometry of an input's text, in the input's coordinates. Unlike a `TextBlock` it never elides, keeps trailing
/// spaces, and has a line even when empty.
class InputLayout {
public:
    static constexpr double caretWidth = 2;

    /// Shapes the text and breaks it into lines. Copies share that work.
    InputLayout(const QString& text, const TextStyle& style, double width);

    /// Wrapped text starts at the top of `area`; a single line is centred in its height.
    [[nodiscard]] InputLayout placedIn(const QRectF& area) const;

    /// The room that the text and the caret take.
    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] QRectF caretRect(int position) const;
    [[nodiscard]] int positionAt(QPointF point) const;

    /// The neighbouring place for the caret, by whole characters or by words.
    [[nodiscard]] int positionAfter(int position, QTextLayout::CursorMode mode = QTextLayout::SkipCharacters) const;
    [[nodiscard]] int positionBefore(int position, QTextLayout::CursorMode mode = QTextLayout::SkipCharacters) const;

    void draw(QPainter& painter, const QColor& color, const QList<QTextLayout::FormatRange>& highlights) const;

private:
    std::shared_ptr<QTextLayout> m_layout;
    bool m_wraps;
    QSizeF m_size{0, 0};
    QPointF m_origin;
};

} // namespace parvelo::ui
