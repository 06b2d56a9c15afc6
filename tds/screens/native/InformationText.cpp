/*
 * Puts together the main text of a screen from the response's text, then the host's text and look,
 * then the warning if the response asks for one, with later steps overriding earlier ones.
 */
#include "tds/screens/native/InformationText.h"

namespace parvelo::tds {

namespace {

void markAsWarning(InformationText& information, const CustWarning& warning)
{
    information.showsWarningIndicator = warning.isShowIndicator;
    // A colour that is not set leaves the one from the host's look.
    if (warning.textColor) {
        information.look.textColor = warning.textColor;
    }
    if (warning.backgroundColor) {
        information.look.backgroundColor = warning.backgroundColor;
    }
}

} // namespace

std::optional<InformationText> informationText(const CRes& cRes, const UiCustomization* customization)
{
    if (!cRes.challengeInfoText) {
        return std::nullopt;
    }
    InformationText information{.text = *cRes.challengeInfoText, .look = {}};
    constexpr auto type = CustTextViewType::CHALLENGE_INFO_TEXT;
    if (const auto look = customization ? customization->getCustTextCustomization(type) : nullptr) {
        information.text = look->getCustomText(information.text).value_or(information.text);
        information.look = look->copy();
    }
    if (cRes.challengeInfoTextIndicator == "Y") {
        const auto warning = customization ? customization->getCustWarning() : nullptr;
        // Without a host warning a default CustWarning decides about the indicator and colours.
        markAsWarning(information, warning ? *warning : CustWarning());
    }
    return information;
}

} // namespace parvelo::tds
