/*
 * Names a card by its payment system and the last digits of its number.
 */
#include "ParveloSDK/Workflows/Payment/PaymentMethods/MaskedNumber.h"

#include "ParveloSDK/Theme/L10n.h"
#include "platform/core/WireName.h"

namespace parvelo {

namespace {

constexpr int shownDigits = 4;

} // namespace

QString maskedNumber(const ParveloPaymentCard& card)
{
    const QString system = card.paymentSystem ? wireName(*card.paymentSystem) : L10n::noPaymentSystem();
    // Without a number the system's name stands alone, with no asterisk.
    return card.pan ? system + " *" + card.pan->right(shownDigits) : system;
}

} // namespace parvelo
