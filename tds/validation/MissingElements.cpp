/*
 * Lists the required elements that a response lacks. One table holds the rules for the message
 * itself, the other those for what its screen shows, and missingElements() joins their results in
 * that order. No rule stops another, so one response can yield several entries and name an element
 * more than once.
 */
#include "tds/validation/MissingElements.h"

#include "tds/validation/ElementRule.h"

namespace parvelo::tds {

namespace {

bool isFilled(const std::optional<QString>& element)
{
    return element && !element->isEmpty();
}

// Unlike !isFilled(), this lets an absent element pass and catches only one that was sent empty.
bool isBlank(const std::optional<QString>& element)
{
    return element && element->isEmpty();
}

QStringList missingFromEnvelope(const CRes& cRes, bool isFirstCRes)
{
    // A first response with neither acsUiType nor transStatus breaks both rules on them; a later
    // one breaks only the joint rule, and passes with either of the two filled.
    return namesOfBroken({
        {"threeDSServerTransID", cRes.threeDSServerTransID.isEmpty()},
        {"acsTransID", cRes.acsTransID.isEmpty()},
        {"sdkTransID", cRes.sdkTransID.isEmpty()},
        {"acsCounterAtoS", cRes.acsCounterAtoS.isEmpty()},
        {"challengeCompletionInd", cRes.challengeCompletionInd.isEmpty()},
        {"messageVersion", cRes.messageVersion.isEmpty()},
        {"acsUiType", isFirstCRes && !cRes.acsUiType},
        {"acsUiType,transStatus", !cRes.acsUiType && !cRes.transStatus},
        {"acsUiType", isBlank(cRes.acsUiType)},
        {"transStatus", isBlank(cRes.transStatus)},
    });
}

QStringList missingFromScreen(const CRes& cRes)
{
    // If no type can be read, these comparisons are all false, and only the rules that do not
    // depend on the kind of screen can break.
    const auto type = cRes.uiType();
    const bool isHtml = type == UiType::HTML_OTHER;
    const bool isOob = type == UiType::OOB;
    const bool isSelect = type == UiType::SINGLE_SELECT || type == UiType::MULTI_SELECT;
    const bool takesInput = type == UiType::TEXT || isSelect;
    const bool isNative = takesInput || isOob;
    const bool hasInfo = isFilled(cRes.challengeInfoHeader) || isFilled(cRes.challengeInfoText);
    const bool hasAnyText = hasInfo || isFilled(cRes.challengeInfoLabel);
    const bool hasOptions = cRes.challengeSelectInfo && !cRes.challengeSelectInfo->empty();
    // On a text screen an empty submitAuthenticationLabel is listed twice, as blank and as not
    // filled, while an absent one is listed once.
    return namesOfBroken({
        {"acsHTML", isHtml && !isFilled(cRes.acsHTML)},
        {"acsHTMLRefresh", isHtml && isBlank(cRes.acsHTMLRefresh)},
        {"oobContinueLabel", isBlank(cRes.oobContinueLabel)},
        {"challengeInfoHeader,challengeInfoText", isFilled(cRes.oobContinueLabel) && !hasInfo},
        {"oobContinueLabel", isOob && !cRes.oobContinueLabel},
        {"submitAuthenticationLabel", isBlank(cRes.submitAuthenticationLabel)},
        {"challengeInfoHeader,challengeInfoText,challengeInfoLabel",
         isFilled(cRes.submitAuthenticationLabel) && !hasAnyText},
        {"submitAuthenticationLabel", takesInput && !isFilled(cRes.submitAuthenticationLabel)},
        {"challengeInfoHeader", isNative && !isFilled(cRes.challengeInfoHeader)},
        {"challengeInfoLabel", takesInput && !isFilled(cRes.challengeInfoLabel)},
        {"challengeInfoText", isNative && !isFilled(cRes.challengeInfoText)},
        {"challengeSelectInfo", isSelect && !hasOptions},
    });
}

} // namespace

QStringList missingElements(const ValidationContainer& container)
{
    return missingFromEnvelope(container.cRes, container.isFirstCRes) + missingFromScreen(container.cRes);
}

} // namespace parvelo::tds
