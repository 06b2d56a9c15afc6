#include "platform/ui/drawing/TextBlock.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextCharFormat>
#include <QtMath>
#include <algorithm>

namespace parvelo::ui {

namespace {

constexpr double unlimitedWidth = 1e6;

/// Whether the text holds a script that no installed font has, and its fonts have each of its other characters: then
/// no other font has a glyph that they lack.
bool needsNoFontSearch(const AttributedText& text, const QFont& font)
{
    if (!holdsScriptWithoutFont(text.text) || !hasOwnGlyphsFor(font, text.text)) {
        return false;
    }
    return std::ranges::all_of(text.runs, [&](const AttributedText::Run& run) {
        const QStringView piece = QStringView(text.text).mid(run.range.location, run.range.length);
        return !run.attributes.font || hasOwnGlyphsFor(*run.attributes.font, piece);
    });
}

QList<QTextLayout::FormatRange> formatsOf(const AttributedText& text, Appearance appearance, bool isWithoutFontSearch)
{
    QList<QTextLayout::FormatRange> formats;
    for (const auto& [range, attributes] : text.runs) {
        QTextCharFormat format;
        if (attributes.font) {
            format.setFont(isWithoutFontSearch ? withoutFontSearch(*attributes.font) : *attributes.font);
        }
        if (attributes.color) {
            format.setForeground(attributes.color->resolved(appearance));
        }
        if (attributes.underline) {
            format.setFontUnderline(true);
        }
        formats.append({range.location, range.length, format});
    }
    return formats;
}

/// The runs' formats, and over them boxes for the characters that no font has, as the search would have ended with.
QList<QTextLayout::FormatRange> withBoxes(QList<QTextLayout::FormatRange> formats, const QString& text,
                                          const QFont& font)
{
    for (const ScriptStretch& stretch : stretchesWithoutFont(text)) {
        QTextCharFormat format;
        format.setFont(boxesFor(font, stretch.script));
        formats.append({static_cast<int>(stretch.start), static_cast<int>(stretch.length), format});
    }
    return formats;
}

} // namespace

TextBlock::TextBlock(const AttributedText& text, const TextStyle& style, std::optional<double> width,
                     Appearance appearance)
    : m_style(style)
    , m_width(width)
    , m_color(style.color.resolved(appearance))
{
    if (text.text.isEmpty()) {
        return;
    }
    const bool isSingleLine = style.numberOfLines == 1;
    QTextOption option;
    option.setWrapMode(isSingleLine ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
    // Every block of this text is measured and drawn in the same font, whatever it is asked for, the ellipsis too.
    m_isWithoutFontSearch = needsNoFontSearch(text, style.font);
    if (m_isWithoutFontSearch) {
        m_style.font = withoutFontSearch(style.font);
    }
    const QList<QTextLayout::FormatRange> formats = formatsOf(text, appearance, m_isWithoutFontSearch);
    const QString whole = QString(text.text).replace(u'\n', isSingleLine ? QChar::Space : QChar::LineSeparator);
    m_layout.setFont(m_style.font);
    m_layout.setFormats(m_isWithoutFontSearch ? withBoxes(formats, whole, style.font) : formats);
    breakLines(whole);
    const QTextLine last = m_layout.lineAt(lineCount() - 1);
    m_isTruncated = last.textStart() + last.textLength() < whole.size() || (width && m_size.width() > *width);
    if (m_isTruncated && style.elideMode != Qt::ElideNone) {
        const QString shown = truncated(whole);
        if (m_isWithoutFontSearch) {
            m_layout.setFormats(withBoxes(formats, shown, style.font));
        }
        breakLines(shown);
    }
}

QSize TextBlock::size() const
{
    return {qCeil(m_size.width()), qCeil(m_size.height())};
}

std::optional<int> TextBlock::characterAt(QPointF point) const
{
    for (int index = 0; index < lineCount(); ++index) {
        const QTextLine line = m_layout.lineAt(index);
        if (line.naturalTextRect().contains(point)) {
            return line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
        }
    }
    return std::nullopt;
}

void TextBlock::draw(QPainter& painter, QPointF topLeft) const
{
    draw(painter, topLeft, m_color);
}

void TextBlock::draw(QPainter& painter, QPointF topLeft, const QColor& color) const
{
    painter.save();
    painter.setPen(color);
    m_layout.draw(&painter, topLeft);
    painter.restore();
}

void TextBlock::breakLines(const QString& text)
{
    m_layout.setText(text);
    m_layout.beginLayout();
    double width = 0;
    while (m_style.numberOfLines <= 0 || lineCount() < m_style.numberOfLines) {
        QTextLine line = m_layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(m_width.value_or(unlimitedWidth));
        width = std::max(width, line.naturalTextWidth());
    }
    m_layout.endLayout();

    double top = 0;
    for (int index = 0; index < lineCount(); ++index) {
        QTextLine line = m_layout.lineAt(index);
        const double spareWidth = m_width.value_or(width) - line.naturalTextWidth();
        line.setPosition({alignmentOffset(m_style.alignment, spareWidth), top});
        top += line.height() + m_style.lineSpacing;
    }
    m_size = {width, top - m_style.lineSpacing};
}

QString TextBlock::truncated(const QString& text) const
{
    const QTextLine last = m_layout.lineAt(lineCount() - 1);
    const int start = last.textStart();
    if (m_isWithoutFontSearch && m_style.elideMode == Qt::ElideRight) {
        // The boxes are not in the font that an ellipsis is measured in: the line as it was laid out tells where the
        // ellipsis goes.
        const QString ellipsis(QChar(0x2026));
        const double room = m_width.value_or(m_size.width()) - QFontMetricsF(m_style.font).horizontalAdvance(ellipsis);
        // The nearest boundary may lie past the room; the one before it does not.
        int end = std::max(start, last.xToCursor(std::max(0.0, room), QTextLine::CursorBetweenCharacters));
        while (end > start && last.cursorToX(end) > room) {
            end = m_layout.previousCursorPosition(end);
        }
        return text.left(end) + ellipsis;
    }
    const QString rest = text.mid(start).replace(QChar::LineSeparator, QChar::Space);
    const double width = m_width.value_or(m_size.width());
    return text.left(start) + QFontMetricsF(m_style.font).elidedText(rest, m_style.elideMode, width);
}

const std::shared_ptr<const TextBlock>& putOffTextBlock()
{
    // Kept to the end of the process: its font must not outlive the application.
    static const auto* const nothing =
        new std::shared_ptr<const TextBlock>(std::make_shared<const TextBlock>(AttributedText{}, TextStyle{}));
    return *nothing;
}

double alignmentOffset(TextAlignment alignment, double spareWidth)
{
    if (alignment == TextAlignment::left || spareWidth <= 0) {
        return 0;
    }
    return alignment == TextAlignment::center ? spareWidth / 2 : spareWidth;
}

TextStyle shrunkToFit(const AttributedText& text, TextStyle style, double width, double minimumScale)
{
    const int fullSize = style.font.pixelSize();
    int fitting = std::max(1, qCeil(fullSize * minimumScale));
    if (fullSize <= fitting) {
        return style;
    }
    // Each size measured may cost a search through every installed font for a script that none of them has, and an
    // ellipsis would only be thrown away: the text is measured as it stands, at as few sizes as it takes.
    TextStyle measured = style;
    measured.elideMode = Qt::ElideNone;
    const auto fits = [&](int size) {
        measured.font = withSize(style.font, size);
        return !TextBlock(text, measured, width).isTruncated();
    };
    const TextBlock whole(text, measured, width);
    if (!whole.isTruncated()) {
        return style;
    }
    if (style.numberOfLines == 1) {
        // A line set in design metrics grows as its font does, so one measure tells the size that it fits at; the
        // next smaller ones make up for rounding.
        const double scale = whole.naturalWidth() > 0 ? std::max(0.0, width) / whole.naturalWidth() : 0;
        int size = std::min(fullSize - 1, qFloor(fullSize * scale));
        while (size > fitting && !fits(size)) {
            --size;
        }
        fitting = std::max(fitting, size);
    } else {
        // Wrapped lines only grow in number with their font: the largest size that fits is found by halving.
        for (int tooLarge = fullSize; tooLarge - fitting > 1;) {
            const int size = (fitting + tooLarge) / 2;
            (fits(size) ? fitting : tooLarge) = size;
        }
    }
    style.font = withSize(style.font, fitting);
    return style;
}

QSize textSize(const QString& text, const QFont& font, std::optional<double> width)
{
    return TextBlock({text}, {.font = font, .numberOfLines = 0}, width).size();
}

} // namespace parvelo::ui
