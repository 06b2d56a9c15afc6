#include "kits/acquiring/api/payment/init/PayType.h"

namespace parvelo::acquiring {

WireNames<PayType> wireNames(PayType)
{
    return {
        {PayType::oneStage, "O"},
        {PayType::twoStage, "T"},
    };
}

PayType payTypeFrom(const QString& rawValue)
{
    return fromWireName<PayType>(rawValue).value_or(PayType::twoStage);
}

} // namespace parvelo::acquiring
