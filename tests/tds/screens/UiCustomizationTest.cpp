/*
 * Checks the plain objects in which a host describes its look, without any screen. Getters turn
 * unset fields into defaults, texts are replaced by exact match, and the two containers keep one
 * entry per button type or screen element. Setting an entry again replaces it whole.
 */
#include "tds/customization/UiCustomization.h"
#include "tds/customization/UiCustomizationConstraints.h"

#include <gtest/gtest.h>

namespace parvelo::tds {

namespace {

TEST(UiCustomizationTest, UnsetValuesReadAsTheirDefaultsWhileTheFieldsStayEmpty)
{
    const ToolbarCustomization toolbar;
    EXPECT_EQ(toolbar.getHeaderText(), "");
    EXPECT_EQ(toolbar.getButtonText(), "");
    EXPECT_EQ(toolbar.getTextFontName(), "System");
    EXPECT_EQ(toolbar.getTextFontSize(), std::nullopt);
    // The getter answers "System", but the field stays empty, so unset can still be told from a
    // font chosen by that name.
    EXPECT_FALSE(toolbar.textFontName);

    const LabelCustomization label;
    EXPECT_EQ(label.getHeadingTextFontName(), "");
    EXPECT_EQ(label.getHeadingTextFontSize(), 0);

    TextBoxCustomization box;
    EXPECT_EQ(box.getBorderWidth(), 0);
    box.setCornerRadius(-4);
    // A negative radius is kept as given; the setter does not clamp it.
    EXPECT_EQ(box.getCornerRadius(), -4);

    ButtonCustomization button;
    EXPECT_EQ(button.getRightImageInset(), 0.0);
    button.setTextFont("Inter", 17);
    // Passing nothing clears the values set before; it does not leave them alone.
    button.setTextFont(std::nullopt, std::nullopt);
    EXPECT_FALSE(button.textFontName || button.textFontSize);
}

TEST(UiCustomizationTest, ReplacementsAreForWholeTextsAndAreNotCopied)
{
    CustTextCustomization text(ui::Color(Qt::red), ui::Color(Qt::white), "Inter", 15);
    text.setCustomText("Код неверный", "Код не подошёл");
    // The later replacement for the same text wins. Matching is case-sensitive.
    text.setCustomText("Код неверный", "Попробуйте ещё раз");
    EXPECT_EQ(text.getCustomText("Код неверный"), "Попробуйте ещё раз");
    EXPECT_EQ(text.getCustomText("код неверный"), std::nullopt);

    // A copy takes the colours and the font but starts with no replacements.
    const CustTextCustomization copy = text.copy();
    EXPECT_EQ(copy.getCustomText("Код неверный"), std::nullopt);
    EXPECT_EQ(copy.textColor, text.textColor);
    EXPECT_EQ(copy.backgroundColor, text.backgroundColor);
    EXPECT_EQ(copy.textFontName, text.textFontName);
    EXPECT_EQ(copy.textFontSize, text.textFontSize);
}

TEST(UiCustomizationTest, AnEntryIsReplacedWholeAndTouchesNoOther)
{
    UiCustomization look;
    const auto first = std::make_shared<ButtonCustomization>();
    const auto second = std::make_shared<ButtonCustomization>();
    look.setButtonCustomization(first, ButtonType::SUBMIT);
    look.setButtonCustomization(second, ButtonType::SUBMIT);
    EXPECT_EQ(look.getButtonCustomization(ButtonType::SUBMIT), second);
    EXPECT_EQ(look.getButtonCustomization(ButtonType::VERIFY), nullptr);

    UiCustomizationConstraints constraints;
    // Unset constraints read as an empty value, whereas an unset button style is a null pointer
    // that callers have to check.
    EXPECT_EQ(constraints.getConstraints(UiObject::nextButton), UiConstraints());
    constraints.setConstraints(UiObject::otp, {.height = 40});
    // The height of 40 is gone after this, as values are not merged.
    constraints.setConstraints(UiObject::otp, {.width = 200});
    constraints.setConstraints(UiObject::bankLogo, {.top = 4});
    EXPECT_EQ(constraints.getConstraints(UiObject::otp), UiConstraints{.width = 200});
    EXPECT_EQ(constraints.getConstraints(UiObject::psLogo), UiConstraints());
}

} // namespace

} // namespace parvelo::tds
