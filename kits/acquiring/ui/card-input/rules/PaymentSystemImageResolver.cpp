#include "kits/acquiring/ui/card-input/rules/PaymentSystemImageResolver.h"

#include "kits/acquiring/ui/card-input/rules/PaymentSystemResolver.h"
#include "kits/acquiring/ui/images/ImageAsset.h"

namespace parvelo::acquiring {

std::optional<ui::Image> PaymentSystemImageResolver::resolve(const QString& cardNumber)
{
    const auto system = PaymentSystemResolver::resolvedSystem(cardNumber);
    if (!system) {
        return std::nullopt;
    }
    switch (*system) {
    case PaymentSystem::visa: return asset::visaLogo.image();
    case PaymentSystem::masterCard: return asset::mcLogo.image();
    case PaymentSystem::maestro: return asset::maestroLogo.image();
    case PaymentSystem::mir: return asset::mirLogo.image();
    case PaymentSystem::unionPay: break;
    }
    return asset::unionPayLogo.image();
}

} // namespace parvelo::acquiring
