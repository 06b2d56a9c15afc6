#include "platform/ui/controls/Label.h"

#include "platform/core/Callback.h"
#include "platform/ui/controls/Accessibility.h"
#include "platform/ui/controls/KeyboardOperation.h"
#include "platform/ui/drawing/ShapingAllowance.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <ranges>
#include <utility>

namespace parvelo::ui {

Label::Label(QWidget* parent)
    : View(parent)
{
    setUserInteractionEnabled(false);
    setAccessibleRole(*this, QAccessible::StaticText);
}

Label::Label(const QString& text, QWidget* parent)
    : Label(parent)
{
    setText(text);
}

void Label::setText(const QString& text)
{
    setAttributedText({text});
}

void Label::setAttributedText(const AttributedText& text)
{
    if (m_text == text) {
        return;
    }
    const bool hadLink = firstLink().has_value();
    m_text = text;
    // Touched only when the label gains or loses its links, so that other changes of text leave a
    // caller's own interaction and focus settings alone.
    if (const bool hasLink = firstLink().has_value(); hasLink != hadLink) {
        setUserInteractionEnabled(hasLink);
        setFocusPolicy(hasLink ? Qt::TabFocus : Qt::NoFocus);
    }
    setAccessibleName(m_text.text);
    metricsDidChange();
}

void Label::setFont(const QFont& font)
{
    if (std::exchange(m_style.font, font) != font) {
        metricsDidChange();
    }
}

void Label::setTextColor(const Color& color)
{
    if (std::exchange(m_style.color, color) != color) {
        lookDidChange();
    }
}

void Label::setTextAlignment(TextAlignment alignment)
{
    if (std::exchange(m_style.alignment, alignment) != alignment) {
        lookDidChange();
    }
}

void Label::setNumberOfLines(int count)
{
    if (std::exchange(m_style.numberOfLines, count) == count) {
        return;
    }
    QSizePolicy policy = sizePolicy();
    // Qt's layouts ask for heightForWidth() only when the size policy says so. A count of 1 never
    // wraps, so its height needs no width.
    policy.setHeightForWidth(count != 1);
    setSizePolicy(policy);
    metricsDidChange();
}

void Label::setLineSpacing(double spacing)
{
    m_style.lineSpacing = spacing;
    metricsDidChange();
}

void Label::setElideMode(Qt::TextElideMode mode)
{
    if (std::exchange(m_style.elideMode, mode) != mode) {
        metricsDidChange();
    }
}

void Label::setMinimumScaleFactor(double factor)
{
    if (std::exchange(m_minimumScaleFactor, factor) != factor) {
        // The natural size is measured at the full font size, so it stands and no new layout is
        // asked for.
        lookDidChange();
    }
}

bool Label::isTruncated() const
{
    const TextBlock& block = fittedBlock();
    // Text is lost either inside the block or below the area: three lines of 20 in a height of 50
    // count as truncated.
    return block.isTruncated() || block.size().height() > contentsRect().height();
}

std::optional<int> Label::characterAt(QPointF point) const
{
    const TextBlock& block = fittedBlock();
    // Takes off the origin that draw() adds, so the lookup matches what is on screen.
    return block.characterAt(point - originOf(block));
}

QSize Label::sizeHint() const
{
    if (!m_naturalSize) {
        const ShapingAllowance::Grant shaping(!m_text.text.isEmpty());
        if (!shaping) {
            // Nothing is stored here, so the next call tries to measure again.
            return QSize().grownBy(contentsMargins());
        }
        m_naturalSize = TextBlock(m_text, m_style).size();
    }
    // The margins are added on the way out and not kept, so a change of margins leaves the stored
    // size valid.
    return m_naturalSize->grownBy(contentsMargins());
}

QSize Label::minimumSizeHint() const
{
    // With no minimum width, a layout may squeeze the label until its text wraps or is elided, but
    // not below its natural height.
    return {0, sizeHint().height()};
}

int Label::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // A width of 200 with side margins of 16 leaves 168 for the text; the height then gets its own
    // margins back.
    const int room = width - margins.left() - margins.right();
    return wrappedBlock(room, appearanceOf(this))->size().grownBy(margins).height();
}

void Label::draw(QPainter& painter)
{
    const TextBlock& block = fittedBlock();
    block.draw(painter, originOf(block));
    drawFocusRing(painter, *this);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    m_pressedLink = event->button() == Qt::LeftButton ? linkAt(event->position()) : std::nullopt;
    // A press beside a link is left to the widget behind the label.
    event->setAccepted(m_pressedLink.has_value());
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const auto link = std::exchange(m_pressedLink, std::nullopt);
    event->setAccepted(link.has_value());
    // The release has to land on the link that was pressed. Links are compared by their text, so
    // two runs with the same target count as one.
    if (link && link == linkAt(event->position())) {
        openLink(*link);
    }
}

void Label::keyPressEvent(QKeyEvent* event)
{
    const auto link = firstLink();
    if (link && isActivationKey(*event)) {
        openLink(*link);
    } else {
        View::keyPressEvent(event);
    }
}

// The block belongs to the label's cache, and lookDidChange() makes the cache forget it, so use
// the reference at once and do not store it.
const TextBlock& Label::fittedBlock() const
{
    const int room = contentsRect().width();
    const Appearance appearance = appearanceOf(this);
    // Asks for shaping only if there is text and no block is kept for this width and appearance.
    const ShapingAllowance::Grant shaping(!m_text.text.isEmpty() && !m_fittedBlock.contains({room, appearance}));
    if (!shaping) {
        // Returned past m_fittedBlock, so a later call with a grant still makes the real block.
        return *putOffTextBlock();
    }
    return *m_fittedBlock.get({room, appearance}, [&]() -> std::shared_ptr<const TextBlock> {
        const TextStyle style = shrunkToFit(m_text, m_style, room, m_minimumScaleFactor);
        // Without shrinking, the block that heightForWidth() measured at this width serves again
        // and the text is not shaped twice.
        if (style.font == m_style.font) {
            return wrappedBlock(room, appearance);
        }
        return std::make_shared<const TextBlock>(m_text, style, room, appearance);
    });
}

std::shared_ptr<const TextBlock> Label::wrappedBlock(int room, Appearance appearance) const
{
    const ShapingAllowance::Grant shaping(!m_text.text.isEmpty() && !m_wrappedBlock.contains({room, appearance}));
    if (!shaping) {
        return putOffTextBlock();
    }
    return m_wrappedBlock.get({room, appearance},
                              [&] { return std::make_shared<const TextBlock>(m_text, m_style, room, appearance); });
}

QPointF Label::originOf(const TextBlock& block) const
{
    const QRect area = contentsRect();
    const int spareHeight = area.height() - block.size().height();
    // A wrapped text that is too tall keeps its beginning in sight.
    return area.topLeft() + QPoint(0, (block.lineCount() > 1 ? std::max(0, spareHeight) : spareHeight) / 2);
}

std::optional<QString> Label::linkAt(QPointF point) const
{
    const auto character = characterAt(point);
    // Backwards, so that where runs overlap the later link wins.
    for (const auto& [range, attributes] : m_text.runs | std::views::reverse) {
        if (character && attributes.link && range.contains(*character)) {
            return attributes.link;
        }
    }
    return std::nullopt;
}

std::optional<QString> Label::firstLink() const
{
    const auto run = std::ranges::find_if(m_text.runs, [](const auto& run) { return run.attributes.link.has_value(); });
    return run == m_text.runs.end() ? std::nullopt : run->attributes.link;
}

void Label::openLink(const QString& link)
{
    // Mouse and key both end here, so a label that is hidden, disabled or under a container closed
    // to clicks opens nothing.
    if (acceptsInteraction(*this)) {
        callIfSet(onLinkTap, link);
    }
}

void Label::metricsDidChange()
{
    // Dropped before the layout is told, so that its next question measures the new text.
    m_naturalSize.reset();
    updateGeometry();
    lookDidChange();
}

void Label::lookDidChange()
{
    // The measured blocks are the drawn ones, in the look they were made with.
    m_wrappedBlock.forget();
    m_fittedBlock.forget();
    update();
}

} // namespace parvelo::ui
