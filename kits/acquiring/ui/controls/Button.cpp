/*
 * Turns one Configuration into settings of the base button, then follows the control's state.
 * configure() passes on the titles, font, corner radius and action, and stores the background,
 * which is a set of either colours or images. After that, stateDidChange() fades between the
 * colours, while draw() paints the image for the current state.
 */
#include "kits/acquiring/ui/controls/Button.h"

#include "platform/ui/animation/Animation.h"
#include <QPainter>
#include <array>
#include <chrono>

namespace parvelo::acquiring {

namespace {

constexpr int titleFontSize = 16;
constexpr double sheetButtonCornerRadius = 16;
constexpr double loaderDiameter = 20;
constexpr double loaderLineWidth = 2;
constexpr std::chrono::milliseconds backgroundFadeDuration(300);
// The states that StateValues can tell apart; configure() sets titles and title colours for just
// these.
constexpr std::array styledStates{ui::ControlState::normal, ui::ControlState::highlighted, ui::ControlState::disabled};

const QString backgroundKey = QStringLiteral("background");

// Leaves the disabled background empty, so a disabled button takes the normal colour: 0xFEDE2E for
// primary().
Button::Style sheetButtonStyle(QRgb normal, QRgb highlighted, QRgb text)
{
    Button::Style style;
    style.background =
        StateValues<ui::Color>{.normal = ui::Color::rgb(normal), .highlighted = ui::Color::rgb(highlighted)};
    style.cornerRadius = sheetButtonCornerRadius;
    style.basicTextStyle = {.colors = {.normal = ui::Color::rgb(text)}, .font = ui::systemFont(titleFontSize)};
    style.loaderStyle.lineColor = ui::Color::rgb(text);
    style.loaderStyle.diameter = loaderDiameter;
    style.loaderStyle.width = loaderLineWidth;
    style.loaderStyle.lineCap = Qt::RoundCap;
    return style;
}

} // namespace

Button::Style Button::Style::primary()
{
    return sheetButtonStyle(0xFEDE2E, 0xFACE2E, 0x333334);
}

Button::Style Button::Style::secondary()
{
    return sheetButtonStyle(0xF7F8F9, 0xEFF0F2, 0x428BFA);
}

Button::Button(QWidget* parent)
    : ui::Button(parent)
{
}

void Button::configure(const Configuration& configuration)
{
    const TextStyle textStyle = configuration.style.basicTextStyle.value_or(TextStyle());
    for (const ui::ControlState styled : styledStates) {
        // A missing text becomes an empty title, so that a reused button keeps nothing from its
        // last configuration.
        setTitle(configuration.data.text.at(styled).value_or(QString()), styled);
        setTitleColor(textStyle.colors.at(styled).value_or(tintColor()), styled);
    }
    setFont(textStyle.font.value_or(ui::systemFont(titleFontSize)));
    setCornerRadius(configuration.style.cornerRadius);
    onTap = configuration.data.onTapAction;

    m_background = configuration.style.background;
    // A fade still running would go on writing its own colours over the one set below.
    ui::stopAnimation(this, backgroundKey);
    setBackgroundColor(backgroundColorForState());
}

void Button::resetConfiguration()
{
    configure({});
}

void Button::draw(QPainter& painter)
{
    // The image goes first, so that whatever the base button draws lands on top of it.
    if (const auto* images = std::get_if<StateValues<ui::Image>>(&m_background)) {
        images->at(state()).value_or(ui::Image()).draw(painter, rect());
    }
    ui::Button::draw(painter);
}

void Button::stateDidChange()
{
    ui::Button::stateDidChange();
    // The fade starts from the colour now on screen, so a press released halfway turns back
    // without a jump.
    const auto fade = [this, from = backgroundColor(), to = backgroundColorForState()](double progress) {
        setBackgroundColor(ui::Color::mix(from, to, progress));
    };
    ui::animate(this, backgroundKey, {backgroundFadeDuration}, fade);
}

ui::Color Button::backgroundColorForState() const
{
    // An image background yields the default colour here.
    const auto* colors = std::get_if<StateValues<ui::Color>>(&m_background);
    return colors ? colors->at(state()).value_or(ui::Color()) : ui::Color();
}

} // namespace parvelo::acquiring
