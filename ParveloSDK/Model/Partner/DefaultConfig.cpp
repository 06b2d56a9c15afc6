#include "ParveloSDK/Model/Partner/DefaultConfig.h"

#include "platform/core/Url.h"

namespace parvelo {

DefaultConfig DefaultConfig::standard(const ConfigurationSettings& settings)
{
    const Validation validation{
        .russianPhoneNumber = {R"(^\+7 \([34789]\d{2}\) \d{3}-\d{2}-\d{2}$)"},
        .name = {R"(^[a-zA-Zа-яА-ЯёЁ]{1}[a-zA-Zа-яА-ЯёЁ\. \-]{0,199}$)"},
        .email = {R"(.+@.+\..+)"},
    };
    return {
        .validation = validation,
        .sdkMainIcons = absoluteString(appendingPathComponent(settings.baseUrl, "icons/ios/")),
        .sdkCardIcons = absoluteString(appendingPathComponent(settings.baseUrl, "icons/ios/cards/")),
        .parveloContract = absoluteString(settings.contractUrl),
        .supportChat = absoluteString(settings.supportChatUrl),
    };
}

} // namespace parvelo
