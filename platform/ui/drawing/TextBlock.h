#pragma once

#include "platform/ui/drawing/AttributedText.h"
#include "platform/ui/drawing/Font.h"
#include "platform/ui/drawing/SystemColors.h"

#include <QRectF>
#include <QSize>
#include <QTextLayout>
#include <cstddef>
#include <memory>
#include <optional>

class QPainter;

namespace parvelo::ui {

enum class TextAlignment { left, center, right };

struct TextStyle {
    QFont font = systemFont(defaultFontSize);
    Color color = colors::label();
    TextAlignment alignment = TextAlignment::left;
    /// 0 allows any number of lines.
    int numberOfLines = 1;
    /// Extra points between lines.
    double lineSpacing = 0;
    /// Where the ellipsis goes when the last line cannot hold the rest; `Qt::ElideNone` clips.
    Qt::TextElideMode elideMode = Qt::ElideRight;
};

/// Text broken into lines for a width, ready to be measured, drawn and hit-tested.
class TextBlock {
public:
    /// Without a width, lines end only at line breaks.
    TextBlock(const AttributedText& text, const TextStyle& style, std::optional<double> width = std::nullopt,
              Appearance appearance = Appearance::light);

    /// The room the text takes, rounded up; zero for an empty text.
    [[nodiscard]] QSize size() const;
    /// The widest line's width, not rounded.
    [[nodiscard]] double naturalWidth() const { return m_size.width(); }
    [[nodiscard]] int lineCount() const { return m_layout.lineCount(); }
    [[nodiscard]] bool isTruncated() const { return m_isTruncated; }
    /// The style's font as the text was laid out in it: without the search of other fonts when the text holds a script
    /// that no installed font has and its font has all the rest.
    [[nodiscard]] const QFont& font() const { return m_style.font; }
    /// The index of the character under a point measured from the block's top left corner.
    [[nodiscard]] std::optional<int> characterAt(QPointF point) const;

    void draw(QPainter& painter, QPointF topLeft) const;
    /// Draws the text in another colour than its style's, where its runs have none of their own; so one block that was
    /// measured serves every state of a control.
    void draw(QPainter& painter, QPointF topLeft, const QColor& color) const;

private:
    void breakLines(const QString& text);
    [[nodiscard]] QString truncated(const QString& text) const;

    TextStyle m_style;
    std::optional<double> m_width;
    QColor m_color;
    QTextLayout m_layout;
    QSizeF m_size{0, 0};
    bool m_isTruncated = false;
    bool m_isWithoutFontSearch = false;
};

/// How many widths a view keeps its text's measurements for: one pass of a layout may ask for a few in turn, the
/// width a view has and the width it is about to get.
inline constexpr std::size_t measuredWidthsKept = 4;

/// What a view measures and draws for a text whose shaping an allowance put off: nothing.
[[nodiscard]] const std::shared_ptr<const TextBlock>& putOffTextBlock();

/// How far from the left a line starts when `spareWidth` is left over beside it.
[[nodiscard]] double alignmentOffset(TextAlignment alignment, double spareWidth);

/// The style with its font made smaller, down to `minimumScale` of its size, until the text fits the width: the largest
/// size that fits, within a pixel.
[[nodiscard]] TextStyle shrunkToFit(const AttributedText& text, TextStyle style, double width, double minimumScale);

/// The room `text` takes in `font`, wrapped when a width is given.
[[nodiscard]] QSize textSize(const QString& text, const QFont& font, std::optional<double> width = std::nullopt);

} // namespace parvelo::ui
