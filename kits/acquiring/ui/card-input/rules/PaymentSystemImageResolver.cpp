#include "kits/acquiring/ui/card-input/rules/PaymentSystemImageResolver.h"

#include "kits/acquiring/ui/bundle/KorvoUIBundle.h"
#include "kits/acquiring/ui/card-input/rules/PaymentSystemResolver.h"
#include "kits/design/card-field/CardImages.h"

namespace parvelo::acquiring {

std::optional<ui::Image> PaymentSystemImageResolver::resolve(const QString& cardNumber)
{
    const auto system = PaymentSystemResolver::resolvedSystem(cardNumber);
    if (!system) {
        return std::nullopt;
    }
    switch (*system) {
    case PaymentSystem::visa: return design::paymentSystemImage(design::BRMCardType::visa);
    case PaymentSystem::masterCard: return design::paymentSystemImage(design::BRMCardType::masterCard);
    case PaymentSystem::maestro: return design::paymentSystemImage(design::BRMCardType::maestro);
    case PaymentSystem::mir: return design::paymentSystemImage(design::BRMCardType::mir);
    case PaymentSystem::unionPay: break;
    }
    return ui::Image::named(QStringLiteral("payment-system-unionpay"), korvoUIBundle().name());
}

} // namespace parvelo::acquiring
