/*
 * Draws a button from a style and a configuration, resolving both for the control's present state.
 * Changes of state, style or configuration go through updateBackgroundColor, updateTitle or both,
 * which refresh the background and the accessibility texts and request layout and paint. The
 * visible text is not stored: titleBlock builds it afresh for measuring and for drawing.
 */
#include "kits/design/buttons/BRMButton.h"

#include "kits/design/buttons/PressAnimation.h"
#include "platform/core/Callback.h"

#include <QPainter>
#include <QPointer>

namespace parvelo::design {

namespace {

constexpr Seconds pressDuration{0.1};

// Returns a copy, so the result outlives a temporary fallback such as ui::Color().
template <class Value>
Value valueOr(const std::map<ui::ControlState, Value>& values, ui::ControlState state, const Value& fallback)
{
    const auto found = values.find(state);
    return found == values.end() ? fallback : found->second;
}

} // namespace

BRMButton::BRMButton(Style style, Configuration configuration, QWidget* parent)
    : Control(parent)
    , m_style(std::move(style))
    , m_configuration(std::move(configuration))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Virtual calls in a constructor stop at this class, so a subclass's updateBackgroundColor
    // first runs on a later change of state or style.
    updateLook();
}

void BRMButton::apply(const Style& style)
{
    m_style = style;
    updateLook();
}

void BRMButton::apply(const Configuration& configuration)
{
    m_configuration = configuration;
    updateTitle();
}

ui::AttributedText BRMButton::currentAttributedTitle() const
{
    const StateColors& colors = m_style.titleStyle.colors;
    // A state without a title colour borrows the normal state's title as well as its colour. With
    // colours for normal and highlighted only, a disabled button shows the normal title even if
    // titles has an entry for disabled.
    const ui::ControlState shown = colors.contains(state()) ? state() : ui::ControlState::normal;
    if (!colors.contains(shown)) {
        return {};
    }
    const ui::Color& color = colors.at(shown);
    ui::AttributedText text;
    text.append(valueOr(m_configuration.titles, shown, m_configuration.title), {m_style.titleStyle.font, color});

    const QString subtitle = m_configuration.subtitle.value_or(QString());
    // The line break is added only when a subtitle follows it.
    if (!subtitle.isEmpty() && m_style.subtitleStyle) {
        text.append(QStringLiteral("\n"));
        text.append(subtitle, {m_style.subtitleStyle->font, valueOr(m_style.subtitleStyle->colors, shown, color)});
    }
    return text;
}

void BRMButton::setContentInsets(const QMargins& insets)
{
    setContentsMargins(insets);
    updateTitle();
}

QSize BRMButton::sizeHint() const
{
    // Measured without a width limit: a text 100 wide with side margins of 16 gives 132. The
    // height is the style's, whatever the text.
    return {titleBlock(std::nullopt).size().grownBy(contentsMargins()).width(), m_style.height};
}

QSize BRMButton::minimumSizeHint() const
{
    // The zero width lets a layout make the button narrower than its title.
    return {0, m_style.height};
}

void BRMButton::updateBackgroundColor()
{
    // Selected takes the normal background even if the style lists a colour for it.
    const ui::ControlState current = state() == ui::ControlState::selected ? ui::ControlState::normal : state();
    setBackgroundColor(valueOr(m_style.backgroundColors, current, ui::Color()));
}

void BRMButton::stateDidChange()
{
    updateBackgroundColor();
    updateTitle();
    animatePress(*this, isHighlighted(), m_style.pressedScale, pressDuration);
}

void BRMButton::didTap()
{
    // A handler run by the base class may delete the button; the guarded pointer is then null, and
    // tapBlock is not read from a destroyed object.
    const QPointer self(this);
    Control::didTap();
    if (self) {
        callIfSet(tapBlock);
    }
}

void BRMButton::draw(QPainter& painter)
{
    const QRect area = contentsRect();
    const ui::TextBlock block = titleBlock(area.width());
    // Centres the block vertically: a text 20 high in an area of 44 starts 12 below its top. The
    // text style centres it horizontally.
    block.draw(painter, QPoint(area.left(), area.top() + (area.height() - block.size().height()) / 2));
}

ui::TextBlock BRMButton::titleBlock(std::optional<double> width) const
{
    const ui::TextStyle textStyle{
        .font = m_style.titleStyle.font,
        .alignment = ui::TextAlignment::center,
        .numberOfLines = m_configuration.subtitle ? 2 : 1,
    };
    return {currentAttributedTitle(), textStyle, width, ui::appearanceOf(this)};
}

void BRMButton::updateLook()
{
    updateBackgroundColor();
    updateTitle();
    setCornerRadius(m_style.cornerRadius);
    if (m_style.shadowStyle) {
        applyShadow(*this, *m_style.shadowStyle);
    } else {
        // Removes the shadow that an earlier style may have left.
        setShadow(std::nullopt);
    }
}

void BRMButton::updateTitle()
{
    // An empty title leaves the accessible name as it was, so one set from outside is kept.
    if (const QString title = valueOr(m_configuration.titles, state(), m_configuration.title); !title.isEmpty()) {
        setAccessibleName(title);
    }
    setAccessibleDescription(m_configuration.subtitle.value_or(QString()));
    updateGeometry();
    update();
}

} // namespace parvelo::design
