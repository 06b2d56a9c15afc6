/*
 * Applies the host's looks to the widgets of a challenge screen. A null look succeeds and changes
 * nothing. The font goes first, because an unknown font is the one failure here: it returns before
 * that look's colours, texts or shape are touched, though widgets styled earlier keep their
 * changes.
 */
#include "tds/screens/Styling.h"

#include "platform/ui/drawing/Font.h"
#include "platform/ui/drawing/SystemColors.h"
#include "tds/errors/SdkError.h"
#include "tds/screens/controls/ShowInfoButtonButton.h"

#include <map>

namespace parvelo::tds {

namespace {

/// Keeps a text off the edges of a coloured background.
constexpr int backgroundPadding = 10;

/// The system font goes by "System" and by its family's name, installed or not, each with an optional "-Style".
std::optional<ui::FontWeight> systemFontWeight(const QString& name)
{
    using enum ui::FontWeight;
    static const std::map<QString, ui::FontWeight> weights{
        {"", regular}, {"regular", regular}, {"medium", medium}, {"semibold", semibold}, {"bold", bold},
    };
    const QString family = name.section(u'-', 0, 0);
    const bool isSystem =
        family == Customization::DEFAULT_FONT_NAME || family == ui::systemFont(ui::defaultFontSize).family();
    // The style is all that follows the first dash, in upper or lower case: "System-SemiBold"
    // gives semibold and "System" regular, while "System-Bold-Italic" matches no weight and is
    // looked up as a named font.
    const auto found = weights.find(name.section(u'-', 1).toLower());
    return isSystem && found != weights.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<QFont> findFont(const QString& name, std::optional<int> size)
{
    const int points = size.value_or(ui::defaultFontSize);
    const auto weight = systemFontWeight(name);
    return weight ? ui::systemFont(points, *weight) : ui::namedFont(name, points);
}

template <class Widget>
Result<void> applyFont(Widget& widget, const Customization& look, const QString& element)
{
    // A size without a font name has no effect.
    if (!look.textFontName) {
        return {};
    }
    const auto font = findFont(*look.textFontName, look.textFontSize);
    if (!font) {
        // `element` completes the message, as in "Can not find cancel button with name Foo".
        return invalidInput("Can not find " + element + " with name " + *look.textFontName);
    }
    widget.setFont(*font);
    return {};
}

template <class Widget>
Result<void> applyTextStyle(Widget& widget, const Customization& look, const QString& element)
{
    const auto applied = applyFont(widget, look, element);
    if (applied && look.textColor) {
        widget.setTextColor(*look.textColor);
    }
    return applied;
}

// Each property is set by itself, so an unset one keeps the button's current value.
void applyButtonShape(ChallengeButton& button, const ButtonCustomization& look)
{
    if (look.backgroundColor) {
        button.setCustomBackgroundColor(*look.backgroundColor);
    }
    if (look.highlitedColor) {
        button.setCustomHighlitedColor(*look.highlitedColor);
    }
    if (look.cornerRadius) {
        button.setCornerRadius(*look.cornerRadius);
    }
    if (look.borderWidth) {
        // The border takes the system's label colour, whatever the button's text colour is.
        button.setBorder(*look.borderWidth, ui::colors::label());
    }
    // The inset concerns one kind of button; on others it is ignored without an error.
    if (auto* toggle = dynamic_cast<ShowInfoButtonButton*>(&button); toggle && look.rightImageInset) {
        toggle->rightImageInset = look.rightImageInset;
    }
}

} // namespace

Result<void> applyToolbarCustomization(ChallengeToolbar& toolbar, const ToolbarCustomization* look)
{
    if (!look) {
        return {};
    }
    if (const auto applied = applyTextStyle(toolbar.titleLabel(), *look, "title font"); !applied) {
        return applied;
    }
    // Writing back the current colour keeps it when the look has none.
    toolbar.setBackgroundColor(look->backgroundColor.value_or(toolbar.backgroundColor()));
    if (look->headerText) {
        toolbar.titleLabel().setText(*look->headerText);
    }
    if (look->buttonText) {
        toolbar.cancelButton().setTitle(*look->buttonText);
    }
    return {};
}

Result<void> applyButtonCustomization(ChallengeButton& button, const ButtonCustomization* look, const QString& name)
{
    if (!look) {
        return {};
    }
    // Not `applyTextStyle`, which calls `setTextColor`: a button's text colour goes through
    // `setTitleColor`.
    if (const auto applied = applyFont(button, *look, name + " button"); !applied) {
        return applied;
    }
    if (look->textColor) {
        button.setTitleColor(*look->textColor);
    }
    applyButtonShape(button, *look);
    return {};
}

Result<void> applyHeadingCustomization(ui::Label& heading, const LabelCustomization* look)
{
    if (!look) {
        return {};
    }
    // A heading's font, colour and size are separate fields of the look, so they are repacked as a
    // plain `Customization` to go through the label path. The local outlives the call, which is as
    // long as its pointer is used.
    const Customization style(look->headingTextFontName, look->headingTextColor, look->headingTextFontSize);
    return applyLabelCustomization(heading, &style, "challenge info header");
}

Result<void> applyLabelCustomization(ui::Label& label, const Customization* look, const QString& name)
{
    return look ? applyTextStyle(label, *look, name + " label font") : Result<void>();
}

Result<void> applyTextFieldCustomization(ui::TextField& field, const TextBoxCustomization* look, const QString& name)
{
    if (!look) {
        return {};
    }
    if (const auto applied = applyTextStyle(field, *look, name + " text field font"); !applied) {
        return applied;
    }
    // `setBorder` takes width and colour together, so the half that the look lacks is read back
    // from the field: a width of 2 without a colour gives 2 in the present colour.
    const double borderWidth = look->borderWidth ? *look->borderWidth : field.borderWidth();
    field.setBorder(borderWidth, look->borderColor.value_or(field.borderColor()));
    if (look->cornerRadius) {
        field.setCornerRadius(*look->cornerRadius);
    }
    field.setBackgroundColor(look->backgroundColor.value_or(field.backgroundColor()));
    // Unlike the colours above, this one is handed over without a fallback to the field's current
    // value.
    field.setTintColor(look->cursorColor);
    return {};
}

Result<void> applyTextViewCustomization(ui::Label& text, const CustTextCustomization* look, const QString& name)
{
    if (!look) {
        return {};
    }
    const auto applied = applyTextStyle(text, *look, name + " text field font");
    if (applied && look->backgroundColor) {
        // The padding replaces the side margins and keeps the others: left, top, right and bottom
        // of 0, 4, 0, 6 become 10, 4, 10, 6. Without a background colour the margins stay as they
        // are.
        const QMargins margins = text.contentsMargins();
        text.setBackgroundColor(*look->backgroundColor);
        text.setContentsMargins(backgroundPadding, margins.top(), backgroundPadding, margins.bottom());
    }
    return applied;
}

} // namespace parvelo::tds
