#pragma once

#include "platform/core/Result.h"
#include "tds/messages/ImageUrls.h"
#include "tds/messages/MessageExtensionAttribute.h"
#include "tds/messages/UiType.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace parvelo::tds {

/// The ACS's answer to a challenge request: the next screen, or the final status. Texts are kept as received.
struct CRes {
    /// The options of a select screen, each a map from its key to its title.
    using SelectInfo = std::vector<std::map<QString, QString>>;

    QString threeDSServerTransID{};
    QString acsCounterAtoS{};
    QString acsTransID{};
    std::optional<QString> acsHTML{};
    std::optional<QString> acsHTMLRefresh{};
    std::optional<QString> acsUiType{};
    QString challengeCompletionInd{};
    std::optional<QString> challengeInfoHeader{};
    std::optional<QString> challengeInfoLabel{};
    std::optional<QString> challengeInfoText{};
    std::optional<QString> challengeInfoTextIndicator{};
    std::optional<SelectInfo> challengeSelectInfo{};
    std::optional<QString> expandInfoLabel{};
    std::optional<QString> expandInfoText{};
    std::optional<ImageUrls> issuerImage{};
    std::optional<std::vector<MessageExtensionAttribute>> messageExtension{};
    QString messageType{};
    QString messageVersion{};
    std::optional<QString> oobAppURL{};
    std::optional<QString> oobAppLabel{};
    std::optional<QString> oobContinueLabel{};
    std::optional<ImageUrls> psImage{};
    std::optional<QString> resendInformationLabel{};
    QString sdkTransID{};
    std::optional<QString> submitAuthenticationLabel{};
    std::optional<QString> whitelistingInfoText{};
    std::optional<QString> whyInfoLabel{};
    std::optional<QString> whyInfoText{};
    std::optional<QString> transStatus{};
    std::optional<QString> challengeAddInfo{};

    /// Checks structure and types only. Fails with a `ParsingError` if a known member is repeated, else with the
    /// first `JsonError`.
    [[nodiscard]] static Result<CRes> decode(const QByteArray& json);

    /// None if `acsUiType` is absent or unknown.
    [[nodiscard]] std::optional<UiType> uiType() const;
    /// None unless `acsCounterAtoS` is written as the protocol writes a counter.
    [[nodiscard]] std::optional<std::int64_t> counter() const;
};

} // namespace parvelo::tds
