/*
 * Puts together the two configurations of the 3-D Secure wrapper: the look and locale of the
 * challenge screens, and the environment, certificate folder and request timeout. The helpers each
 * make a new element, starting from the text style that `withText` applies, and `uiCustomization`
 * gathers them for `build`. The look uses none of the builder's fields, so it can be had without a
 * builder.
 */
#include "kits/acquiring/ui/app-based/TDSWrapperBuilder.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/design/colors/HexColor.h"

namespace parvelo::acquiring {

namespace {

constexpr auto regularFont = "System";
constexpr auto semiboldFont = "System-Semibold";
// Used for the text of labels, buttons, text boxes and the toolbar alike; only label headings have
// a size of their own.
constexpr int fontSize = 17;
constexpr int headingFontSize = 30;
constexpr int cornerRadius = 16;
constexpr int borderWidth = 1;
constexpr Seconds requestsTimeout{15};

ui::Color textColor()
{
    return design::dynamicColor("#333333", "#F6F7F8");
}

// Works for any element that has `setTextColor` and `setTextFont`. It keeps the concrete type, so
// the caller can go on to set what only that element has.
template <class Element>
std::shared_ptr<Element> withText(const QString& fontName)
{
    auto element = std::make_shared<Element>();
    element->setTextColor(textColor());
    element->setTextFont(fontName, fontSize);
    return element;
}

std::shared_ptr<tds::LabelCustomization> label()
{
    auto label = withText<tds::LabelCustomization>(regularFont);
    // `withText` covers the body text only, so the heading needs its color, font and size set
    // separately.
    label->setHeadingTextColor(textColor());
    label->setHeadingTextFontName(semiboldFont);
    label->setHeadingTextFontSize(headingFontSize);
    return label;
}

std::shared_ptr<tds::ButtonCustomization> button()
{
    auto button = withText<tds::ButtonCustomization>(regularFont);
    button->setBackgroundColor(ui::Color::rgb(0xFFDD2D));
    button->setCornerRadius(cornerRadius);
    return button;
}

std::shared_ptr<tds::TextBoxCustomization> textBox()
{
    auto textBox = withText<tds::TextBoxCustomization>(regularFont);
    textBox->setBorderWidth(borderWidth);
    textBox->setBorderColor(design::dynamicColor("#C7C9CC", "#333333"));
    textBox->setCornerRadius(cornerRadius);
    return textBox;
}

std::shared_ptr<tds::ToolbarCustomization> toolbar()
{
    auto toolbar = withText<tds::ToolbarCustomization>(semiboldFont);
    toolbar->setBackgroundColor(design::dynamicColor("#FFFFFF", "#000000"));
    toolbar->setHeaderText(KorvoUILocalizable::threedsAcceptAuth());
    toolbar->setButtonText(KorvoUILocalizable::threedsCancelAuth());
    return toolbar;
}

} // namespace

std::shared_ptr<tds::UiCustomization> TDSWrapperBuilder::uiCustomization()
{
    using enum tds::ButtonType;
    auto customization = std::make_shared<tds::UiCustomization>();
    customization->setLabelCustomization(label());
    // Each type gets a button object of its own, so changing one later leaves the other five as
    // they are. A type missing from this list would not get the kit's look.
    for (const tds::ButtonType type : {SUBMIT, RESEND, VERIFY, CONTINUE, NEXT, CANCEL})
        customization->setButtonCustomization(button(), type);
    customization->setTextBoxCustomization(textBox());
    // The setter's name is spelled this way in the SDK's interface.
    customization->setToolbarCusomization(toolbar());
    return customization;
}

tds_wrapper::TDSWrapper TDSWrapperBuilder::build() const
{
    using tds_wrapper::TDSWrapper;
    // An unset language does not equal `en`, so it gives "ru_RU", as does any language other than
    // English.
    const TDSWrapper::SDKConfiguration sdkConfiguration{
        .uiCustomization = uiCustomization(),
        .locale = language == AcquiringSdkLanguage::en ? "en_US" : "ru_RU",
    };
    // Only `prod` selects production, and any other kind selects the test environment. Since `env`
    // starts as `prod`, a builder with its defaults works against production.
    const TDSWrapper::WrapperConfiguration wrapperConfiguration{
        .environment = env == AcquiringSdkEnvironment::Kind::prod ? TDSWrapper::Environment::production
                                                                  : TDSWrapper::Environment::test,
        .certificatesFolder = certificatesFolder,
        .requestsTimeout = requestsTimeout,
    };
    return {sdkConfiguration, wrapperConfiguration};
}

} // namespace parvelo::acquiring
