/*
 * Builds ready-made styles and applies one in the constructor. Text, font, colours, icon and
 * border go straight to the base button; only the size is kept, because sizeHint() needs it
 * whenever a layout asks. primary() just picks the colours and hands over to plain(), so the two
 * share their font, corners and height.
 */
#include "kits/acquiring/ui/controls/KorvoButton.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/acquiring/ui/controls/KorvoColors.h"
#include "kits/acquiring/ui/images/ImageAsset.h"
#include "platform/ui/drawing/SystemColors.h"

namespace parvelo::acquiring {

namespace {

constexpr double dimmedTitleAlpha = 0.4;

constexpr int plainFontSize = 17;
constexpr double plainCornerRadius = 16;
constexpr int plainHeight = 56;

constexpr int sbpFontSize = 15;
constexpr double sbpCornerRadius = 4;
constexpr double sbpBorderWidth = 1;
constexpr int sbpHeight = 44;

} // namespace

KorvoButton::Style KorvoButton::Style::plain(const QString& title, const ui::Color& backgroundColor,
                                             const ui::Color& titleColor)
{
    // The border gets only its radius; its width stays at 0.
    return {
        .title = {title, titleColor, ui::systemFont(plainFontSize)},
        .border = {.cornerRadius = plainCornerRadius},
        .size = {.height = plainHeight},
        .backgroundColor = backgroundColor,
    };
}

KorvoButton::Style KorvoButton::Style::primary(const QString& title, const std::optional<ButtonStyle>& buttonStyle)
{
    // Without a style of the caller's own this gives 0x333333 on 0xFFDD2D.
    const ButtonStyle colors = buttonStyle.value_or(DefaultStyle().bigButtonStyle);
    return plain(title, colors.backgroundColor, colors.titleColor);
}

KorvoButton::Style KorvoButton::Style::sbp()
{
    // The title takes the screens' background colour to stand out from the fill: #FFFFFF on black,
    // #1C1C1E on white.
    return {
        .title = {KorvoUILocalizable::buttonPayBy(), korvo_colors::background(), ui::systemFont(sbpFontSize)},
        .icon = Icon{.image = asset::buttonIconSBP.image(), .followsTitle = true},
        .border = {sbpCornerRadius, sbpBorderWidth, ui::colors::systemBackground()},
        .size = {.height = sbpHeight},
        .backgroundColor = ui::Color(Qt::black, Qt::white),
    };
}

KorvoButton::KorvoButton(const Style& style, QWidget* parent)
    : ui::Button(style.title.text, parent)
    , m_size(style.size)
{
    setFont(style.title.font);
    setTitleColor(style.title.color);
    // Pressed and disabled look alike: the same title colour at an alpha of 0.4.
    setTitleColor(style.title.color.withAlpha(dimmedTitleAlpha), ui::ControlState::highlighted);
    setTitleColor(style.title.color.withAlpha(dimmedTitleAlpha), ui::ControlState::disabled);
    if (style.icon) {
        setImage(style.icon->image);
        setImageTrailing(style.icon->followsTitle);
    }
    setCornerRadius(style.border.cornerRadius);
    setBorder(style.border.width, style.border.color);
    setBackgroundColor(style.backgroundColor);
}

QSize KorvoButton::sizeHint() const
{
    // Each side is settled separately. For sbp(), content of 120 by 30 gives a hint of 120 by 44.
    const QSize content = ui::Button::sizeHint();
    return {m_size.width.value_or(content.width()), m_size.height.value_or(content.height())};
}

} // namespace parvelo::acquiring
