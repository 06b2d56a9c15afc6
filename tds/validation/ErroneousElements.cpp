#include "tds/validation/ErroneousElements.h"

#include "platform/core/encoding/Uuid.h"
#include "platform/core/text/Graphemes.h"
#include "tds/messages/YesNoSelector.h"
#include "tds/validation/ElementRule.h"

#include <algorithm>

namespace parvelo::tds {

namespace {

// In characters as a reader counts them.
constexpr int maxLabelLength = 45;
constexpr int maxTextLength = 256;
constexpr int maxInfoTextLength = 350;
constexpr int maxHtmlLength = 100'000;
constexpr int maxExtensionDataLength = 8059;
constexpr int maxExtensionNameLength = 64;
/// Each name and each title of a select screen's option.
constexpr int maxOptionLength = 45;

/// One character may be any number of code units: a letter with marks, or emoji bound by joiners. This is more than
/// any script's cluster or emoji sequence takes (a family of four with skin tones is 19); past it, a text of few
/// characters could take seconds to lay out.
constexpr qsizetype maxCodeUnitsPerCharacter = 32;

constexpr std::size_t maxExtensions = 10;
/// A select screen is a column of widgets, one row for each option: a list that a cardholder could not choose from
/// would take long to build.
constexpr std::size_t maxSelectOptions = 50;

bool exceeds(const QString& text, int maxLength)
{
    return hasMoreOrLargerGraphemesThan(text, maxLength, maxCodeUnitsPerCharacter);
}

bool exceeds(const std::optional<QString>& element, int maxLength)
{
    return element && exceeds(*element, maxLength);
}

bool hasTooManyOrLongOptions(const std::optional<CRes::SelectInfo>& options)
{
    const auto isLong = [](const std::map<QString, QString>& option) {
        return std::ranges::any_of(option, [](const auto& pair) {
            return exceeds(pair.first, maxOptionLength) || exceeds(pair.second, maxOptionLength);
        });
    };
    return options && (options->size() > maxSelectOptions || std::ranges::any_of(*options, isLong));
}

bool isEmptyOrExceeds(const std::optional<QString>& element, int maxLength)
{
    return element && (element->isEmpty() || exceeds(element, maxLength));
}

bool isNotYesOrNo(const std::optional<QString>& element)
{
    return element && !fromWireName<YesNoSelector>(*element);
}

QStringList erroneousOnScreen(const CRes& cRes)
{
    return namesOfBroken({
        {"acsHTMLRefresh", exceeds(cRes.acsHTMLRefresh, maxHtmlLength)},
        {"acsUiType", cRes.acsUiType && !cRes.uiType()},
        {"challengeInfoHeader", isEmptyOrExceeds(cRes.challengeInfoHeader, maxLabelLength)},
        {"challengeInfoLabel", isEmptyOrExceeds(cRes.challengeInfoLabel, maxLabelLength)},
        {"challengeInfoText", isEmptyOrExceeds(cRes.challengeInfoText, maxInfoTextLength)},
        {"expandInfoLabel", isEmptyOrExceeds(cRes.expandInfoLabel, maxLabelLength)},
        {"expandInfoText", isEmptyOrExceeds(cRes.expandInfoText, maxTextLength)},
        {"oobAppURL", isEmptyOrExceeds(cRes.oobAppURL, maxTextLength)},
        {"oobAppLabel", isEmptyOrExceeds(cRes.oobAppLabel, maxTextLength)},
        {"resendInformationLabel", isEmptyOrExceeds(cRes.resendInformationLabel, maxLabelLength)},
        {"whyInfoLabel", isEmptyOrExceeds(cRes.whyInfoLabel, maxLabelLength)},
        {"whyInfoText", isEmptyOrExceeds(cRes.whyInfoText, maxTextLength)},
        {"acsHTML", exceeds(cRes.acsHTML, maxHtmlLength)},
        {"oobContinueLabel", isEmptyOrExceeds(cRes.oobContinueLabel, maxLabelLength)},
        {"submitAuthenticationLabel", isEmptyOrExceeds(cRes.submitAuthenticationLabel, maxLabelLength)},
        {"challengeSelectInfo", hasTooManyOrLongOptions(cRes.challengeSelectInfo)},
        {"challengeAddInfo", exceeds(cRes.challengeAddInfo, maxTextLength)},
    });
}

bool hasLongData(const MessageExtensionAttribute& extension)
{
    return exceeds(QString::fromUtf8(Json(extension.data).serialize()), maxExtensionDataLength);
}

bool hasLongId(const MessageExtensionAttribute& extension)
{
    return exceeds(extension.id, maxExtensionNameLength);
}

bool hasLongName(const MessageExtensionAttribute& extension)
{
    return exceeds(extension.name, maxExtensionNameLength);
}

QStringList erroneousInEnvelope(const ValidationContainer& container)
{
    const CRes& cRes = container.cRes;
    const auto extensions = cRes.messageExtension.value_or(std::vector<MessageExtensionAttribute>());
    return namesOfBroken({
        {"messageExtension", extensions.size() > maxExtensions},
        {"transStatus", cRes.transStatus && container.isFirstCRes},
        {"messageExtension.data", std::ranges::any_of(extensions, hasLongData)},
        {"messageExtension.id", std::ranges::any_of(extensions, hasLongId)},
        {"messageExtension.name", std::ranges::any_of(extensions, hasLongName)},
        {"messageVersion", cRes.messageVersion != container.messageVersion},
        {"threeDSServerTransID", !parseUuid(cRes.threeDSServerTransID)},
        {"acsTransID", !parseUuid(cRes.acsTransID)},
        {"challengeInfoTextIndicator", isNotYesOrNo(cRes.challengeInfoTextIndicator)},
        {"challengeCompletionInd", isNotYesOrNo(cRes.challengeCompletionInd)},
        {"acsCounterAtoS", !cRes.counter()},
    });
}

} // namespace

QStringList erroneousElements(const ValidationContainer& container)
{
    return erroneousOnScreen(container.cRes) + erroneousInEnvelope(container);
}

} // namespace parvelo::tds
