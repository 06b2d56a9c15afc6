#pragma once

#include "ParveloSDK/Model/Partner/ConfigRejectionSolution.h"
#include "ParveloSDK/Model/Partner/PendingScreenConfig.h"
#include "ParveloSDK/Model/Partner/Validation.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>
#include <optional>
#include <vector>

namespace parvelo {

/// The most that a partner's configuration takes, downloaded or as its copy on disk: a few kilobytes in practice.
inline constexpr qsizetype mostPartnerConfigBytes = 1 << 20;

/// A partner's remote configuration. Addresses are the server's texts: readers pass them through `parseUrl`.
struct PartnerServerConfig {
    Validation validation;
    QString clientId;
    /// Replaces `clientId` in the demo flow.
    QString clientIdTest;
    QString storeName;
    /// The merchant's id in wallet payments.
    QString merchantId;
    QString storeIconUrl;
    /// The accent colour, in hexadecimal.
    std::optional<QString> partnerColor;
    bool isApplePayAvailable = false;
    bool isGooglePayAvailable = false;
    /// False stops the flow with the "not available" sheet.
    bool isSdkAvailable = false;
    bool isSuccessScreenNeed = false;
    bool isPendingScreenNeed = false;
    /// Whether the result screen offers the product's own app at `parveloUrl`.
    bool installParveloMainButton = false;
    /// Whether a new card's expiry date is checked against today.
    std::optional<bool> isExpDateValidationAvailable;
    /// The folder of the screens' illustrations.
    QString sdkMainIcons;
    /// The folder of the cards' logos.
    QString sdkCardIcons;
    QString parveloContract;
    QString supportChat;
    QString parveloUrl;
    std::vector<ConfigRejectionSolution> rejectionSolutions;
    std::vector<PendingScreenConfig> pendingScreenConfigs;

    [[nodiscard]] static PartnerServerConfig fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
    bool operator==(const PartnerServerConfig&) const = default;
};

} // namespace parvelo
