/*
 * Declares the challenge request as a plain aggregate, with the code tables that its enumerated
 * members need. Whether a member is optional decides whether toJson may leave it out.
 */
#pragma once

#include "platform/core/WireName.h"
#include "platform/core/json/Json.h"
#include "tds/messages/ChallengeCancelationInd.h"
#include "tds/messages/ChallengeWindowSize.h"
#include "tds/messages/MessageExtensionAttribute.h"
#include "tds/messages/YesNoSelector.h"

#include <QString>
#include <optional>
#include <vector>

namespace parvelo::tds {

// The unnamed argument selects the overload by its type; its value is not used.
[[nodiscard]] WireNames<ChallengeCancelationInd> wireNames(ChallengeCancelationInd);
[[nodiscard]] WireNames<ChallengeWindowSize> wireNames(ChallengeWindowSize);

/// A challenge request: the first opens the challenge, each later one carries an action of the cardholder.
struct CReq {
    std::optional<QString> threeDSRequestorAppURL{};
    QString threeDSServerTransID{};
    QString acsTransID{};
    std::optional<ChallengeCancelationInd> challengeCancel{};
    std::optional<QString> challengeDataEntry{};
    std::optional<QString> challengeHTMLDataEntry{};
    std::optional<YesNoSelector> challengeNoEntry{};
    std::optional<ChallengeWindowSize> challengeWindowSize{};
    std::optional<std::vector<MessageExtensionAttribute>> messageExtension{};
    QString messageType{};
    QString messageVersion{};
    // A plain boolean, unlike the neighbouring flags, which use YesNoSelector and its "Y" and "N".
    std::optional<bool> oobContinue{};
    std::optional<YesNoSelector> resendChallenge{};
    QString sdkTransID{};
    // Text rather than a number, so that leading zeros survive: "000" stays three characters.
    QString sdkCounterStoA{};
    std::optional<YesNoSelector> whitelistingDataEntry{};

    [[nodiscard]] Json::Object toJson() const;
};

} // namespace parvelo::tds
