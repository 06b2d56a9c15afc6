#include "ParveloSDK/Model/Partner/PartnerServerConfig.h"

namespace parvelo {

PartnerServerConfig PartnerServerConfig::fromJson(JsonReader& reader)
{
    return {
        .validation = reader.required<Validation>("validation"),
        .clientId = reader.required<QString>("clientId"),
        .clientIdTest = reader.required<QString>("clientIdTest"),
        .storeName = reader.required<QString>("storeName"),
        .merchantId = reader.required<QString>("merchantId"),
        .storeIconUrl = reader.required<QString>("storeIconUrl"),
        .partnerColor = reader.optional<QString>("partnerColor"),
        .isApplePayAvailable = reader.required<bool>("isApplePayAvailable"),
        .isGooglePayAvailable = reader.required<bool>("isGooglePayAvailable"),
        .isSdkAvailable = reader.required<bool>("isSdkAvailable"),
        .isSuccessScreenNeed = reader.required<bool>("isSuccessScreenNeed"),
        .isPendingScreenNeed = reader.required<bool>("isPendingScreenNeed"),
        .installParveloMainButton = reader.required<bool>("installParveloMainButton"),
        .isExpDateValidationAvailable = reader.optional<bool>("isExpDateValidationAvailable"),
        .sdkMainIcons = reader.required<QString>("sdkMainIconsIOS"),
        .sdkCardIcons = reader.required<QString>("sdkCardIconsIOS"),
        .parveloContract = reader.required<QString>("parveloContractIOS"),
        .supportChat = reader.required<QString>("supportChat"),
        .parveloUrl = reader.required<QString>("parveloUrl"),
        .rejectionSolutions = reader.required<std::vector<ConfigRejectionSolution>>("rejectionInfo"),
        .pendingScreenConfigs = reader.required<std::vector<PendingScreenConfig>>("PendingScreen"),
    };
}

Json::Object PartnerServerConfig::toJson() const
{
    Json::Object json{
        {"validation", validation},
        {"clientId", clientId},
        {"clientIdTest", clientIdTest},
        {"storeName", storeName},
        {"merchantId", merchantId},
        {"storeIconUrl", storeIconUrl},
        {"isApplePayAvailable", isApplePayAvailable},
        {"isGooglePayAvailable", isGooglePayAvailable},
        {"isSdkAvailable", isSdkAvailable},
        {"isSuccessScreenNeed", isSuccessScreenNeed},
        {"isPendingScreenNeed", isPendingScreenNeed},
        {"installParveloMainButton", installParveloMainButton},
        {"sdkMainIconsIOS", sdkMainIcons},
        {"sdkCardIconsIOS", sdkCardIcons},
        {"parveloContractIOS", parveloContract},
        {"supportChat", supportChat},
        {"parveloUrl", parveloUrl},
        {"rejectionInfo", rejectionSolutions},
        {"PendingScreen", pendingScreenConfigs},
    };
    json.setIfPresent("partnerColor", partnerColor);
    json.setIfPresent("isExpDateValidationAvailable", isExpDateValidationAvailable);
    return json;
}

} // namespace parvelo
