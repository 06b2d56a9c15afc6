/*
 * Reads the merchant's Yandex Pay details, all required: if one is missing, TerminalInfo drops the
 * method and does not keep it half filled.
 */
#include "kits/acquiring/api/terminal/YandexPayMethod.h"

namespace parvelo::acquiring {

YandexPayMethod YandexPayMethod::fromJson(JsonReader& reader)
{
    return {
        .merchantId = reader.required<QString>("MerchantId"),
        .merchantName = reader.required<QString>("MerchantName"),
        .merchantOrigin = reader.required<QString>("MerchantOrigin"),
        .showcaseId = reader.required<QString>("ShowcaseId"),
    };
}

} // namespace parvelo::acquiring
