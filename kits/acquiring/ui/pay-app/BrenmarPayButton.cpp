/*
 * Draws the pay-app button from two styles, one for each appearance. The plate and frame colours
 * are worked out for both appearances together in `updatePlate`, which has to run again whenever
 * the styles or the control's state change. The logo is instead picked in `draw`, from the style
 * of the appearance at that moment.
 */
#include "kits/acquiring/ui/pay-app/BrenmarPayButton.h"

#include "kits/acquiring/ui/images/ImageAsset.h"
#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/drawing/Image.h"

#include <QPainter>

namespace parvelo::acquiring {

namespace {

constexpr QSize naturalSize(150, 44);
constexpr double plateCornerRadius = 4;
constexpr double frameWidth = 1;
constexpr char productName[] = "Brenmar Pay";

struct Look {
    ImageAsset logo;
    QRgb plate;
    QRgb highlightedPlate;
    QRgb frame;
};

constexpr Look blackLook{
    .logo = asset::brenmarPayLogoWhite, .plate = 0x000000, .highlightedPlate = 0x333333, .frame = 0xFFFFFF};
constexpr Look whiteLook{
    .logo = asset::brenmarPayLogoBlack, .plate = 0xFFFFFF, .highlightedPlate = 0xF6F7F8, .frame = 0x000000};

const Look& lookOf(const BrenmarPayButtonStyle& style)
{
    return style.color == BrenmarPayButtonStyle::Color::black ? blackLook : whiteLook;
}

// Only a button that is pressed, or one that is disabled, and nothing else besides, has the darker plate.
bool isDimmed(const ui::Control& button)
{
    // The inequality is an exclusive or: pressed and enabled compares true with false and dims,
    // while pressed and disabled compares true with true and does not. A selected button is not
    // dimmed in either case.
    const bool isDisabled = !button.isEnabled();
    return !button.isSelected() && (button.isHighlighted() != isDisabled);
}

QColor plateColor(const BrenmarPayButtonStyle& style, bool dimmed)
{
    // `QColor` ignores the alpha byte of a `QRgb`, so 0x000000 is opaque black and not a
    // transparent colour.
    return dimmed ? lookOf(style).highlightedPlate : lookOf(style).plate;
}

QColor frameColor(const BrenmarPayButtonStyle& style)
{
    // A style without a border gets a transparent frame, which lets `updatePlate` set one width
    // for both appearances even if just one of them is bordered.
    return style.isBordered ? QColor(lookOf(style).frame) : QColor(Qt::transparent);
}

} // namespace

BrenmarPayButton::BrenmarPayButton(const Style& style, QWidget* parent)
    : BrenmarPayButton(DynamicStyle{.lightStyle = style, .darkStyle = style}, parent)
{
}

BrenmarPayButton::BrenmarPayButton(const DynamicStyle& dynamicStyle, QWidget* parent)
    : ui::Control(parent)
    , m_styles(dynamicStyle)
{
    setAccessibleName(productName);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setCornerRadius(plateCornerRadius);
    setPausesInputOnShow(true);
    // Sets the first colours, since `m_styles` alone changes nothing on the control.
    updatePlate();
}

const BrenmarPayButton::Style& BrenmarPayButton::currentStyle() const
{
    return ui::appearanceOf(this) == ui::Appearance::dark ? m_styles.darkStyle : m_styles.lightStyle;
}

void BrenmarPayButton::apply(const Style& style)
{
    m_styles = {.lightStyle = style, .darkStyle = style};
    updatePlate();
}

QSize BrenmarPayButton::sizeHint() const
{
    return naturalSize;
}

void BrenmarPayButton::draw(QPainter& painter)
{
    const ui::Image logo = lookOf(currentStyle()).logo.image();
    QRectF target(QPointF(), logo.size());
    // The target keeps the logo's own size and is just moved, so the logo is centred and not
    // stretched to the button.
    target.moveCenter(QRectF(rect()).center());
    logo.draw(painter, target);
}

void BrenmarPayButton::stateDidChange()
{
    updatePlate();
}

void BrenmarPayButton::updatePlate()
{
    const auto& [light, dark] = m_styles;
    const bool dimmed = isDimmed(*this);
    setBackgroundColor(ui::Color(plateColor(light, dimmed), plateColor(dark, dimmed)));
    setBorder(frameWidth, ui::Color(frameColor(light), frameColor(dark)));
}

} // namespace parvelo::acquiring
