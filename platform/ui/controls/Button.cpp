/*
 * Keeps titles, colours and images per control state and lays out one image beside one title.
 * Setters store a value and then either just repaint or report what no longer holds:
 * metricsDidChange() includes geometryDidChange(), which includes lookDidChange(). Layouts ask
 * sizeHint() and heightForWidth(), while painting and the focus ring share layOutContent() and so
 * agree on where the content lies. Shaped titles are kept between calls; when shaping is not
 * granted, the result of that call is not kept, and the next call asks again.
 */
#include "platform/ui/controls/Button.h"

#include "platform/ui/drawing/ShapingAllowance.h"

#include <QPainter>
#include <algorithm>
#include <optional>
#include <utility>

namespace parvelo::ui {

namespace {

constexpr double dimmedOpacity = 0.4;
/// Between a bare button's content and its focus ring.
constexpr int bareRingPadding = 8;

// An entry for the state wins even if it holds an empty value; the normal entry steps in only
// where the state has none. Empty if neither exists.
template <class Value>
std::optional<Value> valueFor(const std::map<ControlState, Value>& values, ControlState state)
{
    const auto found = values.find(values.contains(state) ? state : ControlState::normal);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

/// False if the state had that value already.
template <class Value>
bool setIfChanged(std::map<ControlState, Value>& values, ControlState state, const Value& value)
{
    // try_emplace leaves an existing entry alone, so the exchange can store the new value and
    // compare it with the old one. A first entry counts as a change even if it equals the normal
    // value, since having an entry also affects contentOpacity().
    const auto [found, isNew] = values.try_emplace(state, value);
    return isNew || std::exchange(found->second, value) != value;
}

} // namespace

Button::Button(QWidget* parent)
    : Control(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

Button::Button(const QString& title, QWidget* parent)
    : Button(parent)
{
    setTitle(title);
}

QString Button::title(ControlState state) const
{
    return valueFor(m_titles, state).value_or(QString());
}

void Button::setTitle(const QString& title, ControlState state)
{
    m_titles[state] = title;
    // An empty title, or one for another state, leaves the accessible name as it is, so an image
    // button keeps the name it was given.
    if (state == ControlState::normal && !title.isEmpty()) {
        setAccessibleName(title);
    }
    metricsDidChange();
}

Color Button::titleColor(ControlState state) const
{
    return valueFor(m_titleColors, state).value_or(tintColor());
}

void Button::setTitleColor(const Color& color, ControlState state)
{
    // A screen sets its button's colours again on every change of its content, most of which leave them as they are.
    if (setIfChanged(m_titleColors, state, color)) {
        lookDidChange();
    }
}

Image Button::image(ControlState state) const
{
    return valueFor(m_images, state).value_or(Image());
}

void Button::setImage(const std::optional<Image>& image, ControlState state)
{
    // Both looks include the fallback to the normal image: giving a state its first image, of the
    // same size as the normal one, only repaints.
    const Image before = this->image(state);
    if (image) {
        m_images[state] = *image;
    } else {
        // Erasing brings the normal image back for this state, whereas storing a null image would
        // show none.
        m_images.erase(state);
    }
    // A select screen swaps the marks of all its options at every choice; the titles beside them measure as before.
    const Image after = this->image(state);
    if (before.isNull() != after.isNull() || before.size() != after.size()) {
        geometryDidChange();
    } else {
        update();
    }
}

void Button::setBackgroundColor(const Color& color, ControlState state)
{
    if (setIfChanged(m_backgroundColors, state, color)) {
        update();
    }
}

void Button::setFont(const QFont& font)
{
    m_font = font;
    metricsDidChange();
}

void Button::setMinimumScaleFactor(double factor)
{
    m_minimumScaleFactor = factor;
    // The font shrinks only when the title is drawn, so the size hint stays that of the full font.
    lookDidChange();
}

void Button::setNumberOfLines(int lines)
{
    m_numberOfLines = lines;
    QSizePolicy policy = sizePolicy();
    // A single line has a height that does not depend on the width. A wrapping title needs both a
    // flexible vertical policy and the height-for-width flag, or layouts would not ask
    // heightForWidth().
    policy.setVerticalPolicy(lines == 1 ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    policy.setHeightForWidth(lines != 1);
    setSizePolicy(policy);
    metricsDidChange();
}

void Button::setContentInsets(const QMargins& insets)
{
    setContentsMargins(insets);
    geometryDidChange();
}

void Button::setContentAlignment(TextAlignment alignment)
{
    m_alignment = alignment;
    // The alignment is not part of the drawn title's key, yet wrapped lines are shaped with it, so
    // the kept block has to go.
    lookDidChange();
}

void Button::setImageSpacing(int spacing)
{
    m_imageSpacing = spacing;
    geometryDidChange();
}

void Button::setImageTrailing(bool trailing)
{
    m_isImageTrailing = trailing;
    // Swapping sides changes neither the total width nor the title's room, so the kept title still
    // fits.
    update();
}

QSize Button::sizeHint() const
{
    const ShapingAllowance::Grant shaping(!m_naturalTitleSize && !title(state()).isEmpty());
    // Without a grant the title counts as 0 by 0 in this call and nothing is stored, so the real
    // size is measured later.
    if (!m_naturalTitleSize && shaping) {
        m_naturalTitleSize = TextBlock({title(state())}, {.font = m_font}).size();
    }
    const QSize text = m_naturalTitleSize.value_or(QSize(0, 0));
    const QSize picture = image(state()).size();
    // With a 20 wide image, a spacing of 8, a 60 wide title and insets of 10 on each side, the
    // hint is 108 wide.
    const QSize content(picture.width() + gap() + text.width(), std::max(picture.height(), text.height()));
    return content.grownBy(contentsMargins());
}

QSize Button::minimumSizeHint() const
{
    // The width leaves out the title, which can be elided, so a layout may squeeze the button down
    // to its image and insets.
    return {image(state()).size().grownBy(contentsMargins()).width(), sizeHint().height()};
}

int Button::heightForWidth(int width) const
{
    if (m_numberOfLines == 1) {
        return Control::heightForWidth(width);
    }
    const QMargins margins = contentsMargins();
    const int text = wrappedTitle(titleRoom(width))->size().height();
    return std::max(image(state()).size().height(), text) + margins.top() + margins.bottom();
}

int Button::titleLineCount(int width) const
{
    return m_numberOfLines == 1 || title(state()).isEmpty() ? 1 : wrappedTitle(titleRoom(width))->lineCount();
}

void Button::draw(QPainter& painter)
{
    if (const auto background = valueFor(m_backgroundColors, state())) {
        painter.fillPath(outline(), background->resolved(this));
    }
    // Set after the background is filled, so dimming affects the title and image but not the fill.
    painter.setOpacity(contentOpacity());
    drawContent(painter);
}

void Button::stateDidChange()
{
    // More than one title means the new state may measure differently. If just the images differ,
    // the title's measurements are kept and only the room beside the image is worked out again.
    if (m_titles.size() > 1) {
        metricsDidChange();
    } else if (m_images.size() > 1) {
        geometryDidChange();
    }
}

QSize Button::fittedImageSize() const
{
    const QSize size = image(state()).size();
    // Bounding the target by the image's own size means it shrinks but never grows: 40 by 20 in a
    // 30 by 30 area becomes 30 by 15.
    return size.scaled(size.boundedTo(contentsRect().size()), Qt::KeepAspectRatio);
}

int Button::gap() const
{
    return image(state()).isNull() || title(state()).isEmpty() ? 0 : m_imageSpacing;
}

double Button::contentOpacity() const
{
    const ControlState current = state();
    const bool isDimmedState = current == ControlState::highlighted || current == ControlState::disabled;
    // A state with a colour or image of its own already looks different and is not dimmed as well;
    // a title of its own does not count.
    const bool hasOwnLook =
        m_titleColors.contains(current) || m_backgroundColors.contains(current) || m_images.contains(current);
    return isDimmedState && !hasOwnLook ? dimmedOpacity : 1;
}

int Button::titleRoom(int width) const
{
    const QMargins margins = contentsMargins();
    // A width of 200 with margins of 10, a 24 wide image and a gap of 8 leaves 148. The floor of 1
    // covers buttons narrower than their image and margins.
    return std::max(1, width - margins.left() - margins.right() - image(state()).size().width() - gap());
}

std::shared_ptr<const TextBlock> Button::wrappedTitle(int room) const
{
    const QString& text = title(state());
    const ShapingAllowance::Grant shaping(!text.isEmpty() && !m_wrappedTitle.contains({room, text}));
    if (!shaping) {
        return putOffTextBlock();
    }
    // The key holds the room and the text but not the font or the line limit, so changing either
    // must go through metricsDidChange().
    return m_wrappedTitle.get({room, text}, [&] {
        return std::make_shared<const TextBlock>(AttributedText{text},
                                                 TextStyle{.font = m_font, .numberOfLines = m_numberOfLines}, room);
    });
}

void Button::drawContent(QPainter& painter) const
{
    layOutContent([&](QRect picture, QPoint textOrigin, const TextBlock& block) {
        image(state()).draw(painter, picture, tintColor().resolved(this));
        // The colour is applied at painting, so a new tint needs no new shaping.
        block.draw(painter, textOrigin, titleColor(state()).resolved(this));
    });
}

void Button::layOutContent(const std::function<void(QRect, QPoint, const TextBlock&)>& use) const
{
    const QRect area = contentsRect();
    const QSize picture = fittedImageSize();
    const int room = area.width() - picture.width() - gap();
    const TextBlock& block = drawnTitle(room);

    const int left = area.left() + static_cast<int>(alignmentOffset(m_alignment, room - block.size().width()));
    // Image and title move as one group. With left at 64, a 24 wide image, a gap of 8 and a 60
    // wide title, the title starts at 96; with the image trailing, the title starts at 64 and the
    // image at 132.
    const int imageLeft = m_isImageTrailing ? left + block.size().width() + gap() : left;
    const int textLeft = m_isImageTrailing ? left : left + picture.width() + gap();
    const auto centredTop = [&](QSize size) { return area.top() + (area.height() - size.height()) / 2; };
    use(QRect({imageLeft, centredTop(picture)}, picture), QPoint(textLeft, centredTop(block.size())), block);
}

// The reference points to a block kept by the cache, so use it at once and do not hold it past the
// next change of look.
const TextBlock& Button::drawnTitle(int room) const
{
    const ShapingAllowance::Grant shaping(!title(state()).isEmpty() && !m_drawnTitle.contains({room, state()}));
    if (!shaping) {
        return *putOffTextBlock();
    }
    return *m_drawnTitle.get({room, state()}, [&]() -> std::shared_ptr<const TextBlock> {
        const AttributedText text{title(state())};
        const TextStyle style{.font = m_font, .numberOfLines = m_numberOfLines};
        // A wrapped title is drawn as the layout measured it.
        auto measured =
            m_numberOfLines == 1
                ? std::make_shared<const TextBlock>(text, shrunkToFit(text, style, room, m_minimumScaleFactor), room)
                : wrappedTitle(room);
        // The lines of a wrapped title line up with one another as the whole title does in the button; a title of
        // one line, or of lines that start on the left, is drawn as it was measured.
        if (measured->lineCount() <= 1 || m_alignment == TextAlignment::left) {
            return measured;
        }
        TextStyle aligned = style;
        aligned.alignment = m_alignment;
        // Shaped again in the measured width, not the whole room: centred lines of 120 and 80 in a
        // 120 wide block put the second one 20 in, and layOutContent() then places the block.
        return std::make_shared<const TextBlock>(text, aligned, measured->size().width());
    });
}

QRectF Button::focusRingArea() const
{
    const bool hasBackground = valueFor(m_backgroundColors, state()) || backgroundColor().resolved(this).alpha() > 0;
    if (hasBackground) {
        return Control::focusRingArea();
    }
    // A button without a background shows nothing but its title and image, which the ring outlines.
    QRect content;
    layOutContent([&](QRect picture, QPoint textOrigin, const TextBlock& block) {
        // An image without area is swapped for a null rectangle, which the union ignores.
        content = (picture.isEmpty() ? QRect() : picture) | QRect(textOrigin, block.size());
    });
    if (content.isEmpty()) {
        return Control::focusRingArea();
    }
    // Content from 4 to 64 gives a ring from -4 to 72, cut off at the button's left edge. It takes
    // the button's full height.
    return QRectF(content.left() - bareRingPadding, 0, content.width() + 2 * bareRingPadding, height()) & rect();
}

void Button::metricsDidChange()
{
    m_naturalTitleSize.reset();
    m_wrappedTitle.forget();
    geometryDidChange();
}

void Button::geometryDidChange()
{
    updateGeometry();
    lookDidChange();
}

void Button::lookDidChange()
{
    m_drawnTitle.forget();
    update();
}

} // namespace parvelo::ui
