/*
 * Builds the look a text field has unless it is given another: one function each for text, title
 * and line, which default_() joins in the order the struct declares them. The values depend on one
 * another across the parts, so a change to one margin or offset can move the title away from the
 * text.
 */
#include "kits/smart-fields/form/input/SFTextInputViewStyle.h"

#include "kits/design/colors/SmartFieldsColors.h"
#include "kits/smart-fields/form/input/FieldPalette.h"
#include "platform/ui/drawing/Font.h"

namespace parvelo::fields {

namespace {

using ui::Color;

// Shared by text and title, so that a resting title looks like text in the field.
constexpr int textFontSize = 17;

/// The text view's own inset of 5 points makes up for the negative margin.
constexpr QMargins textMargins(-3, 20, 0, 7);

SFTextInputViewStyle::TextViewStyle defaultTextViewStyle()
{
    return {
        .font = ui::systemFont(textFontSize),
        .disabledColor = Color::rgb(palette::disabled),
        .textColor = design::smartFieldsPrimaryText(),
        .tintColor = Color::rgb(palette::accent),
        .backgroundColor = Qt::transparent,
        .errorColor = Color::rgb(palette::error),
        .margins = textMargins,
        .unsureColor = Color::rgb(palette::unsure),
    };
}

// The offset of 5 matches the text view's inset: with the left margin of -3, title and text both
// start at 2.
SFTextInputViewStyle::TitleStyle defaultTitleStyle()
{
    return {
        .minFontSize = 13,
        .textColor = Color::rgb(palette::secondaryText),
        .disabledColor = Color::rgb(palette::disabled),
        .errorColor = Color::rgb(palette::error),
        .positionOffset = {5, 7},
        .yHintPosition = 10,
        .unsureColor = Color::rgb(palette::unsure),
        .font = ui::systemFont(textFontSize),
    };
}

} // namespace

SFTextInputViewStyle::LineViewStyle SFTextInputViewStyle::LineViewStyle::default_()
{
    const Color translucentBlack = Color::gray(0, 0.2);
    const Color darkGray = Color::gray(0.2);
    // Light and dark mode take their halves from different greys: translucent black in light,
    // solid dark grey in dark. The margins are left out and stay zero.
    return {
        .color = {translucentBlack.light(), darkGray.dark()},
        .selectedColor = Color::rgb(palette::accent),
        .selectedWidth = 2,
        .defaultWidth = 0.5,
        .cornerRadius = 1,
    };
}

SFTextInputViewStyle SFTextInputViewStyle::default_()
{
    return {defaultTextViewStyle(), defaultTitleStyle(), LineViewStyle::default_()};
}

} // namespace parvelo::fields
