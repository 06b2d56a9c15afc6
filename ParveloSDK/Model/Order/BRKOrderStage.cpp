#include "ParveloSDK/Model/Order/BRKOrderStage.h"

namespace parvelo {

WireNames<BRKOrderStage> wireNames(BRKOrderStage)
{
    using enum BRKOrderStage;
    return {
        {new_, "new"},        {filling, "filling"},         {canceled, "canceled"}, {rejected, "rejected"},
        {payment, "payment"}, {paymentFail, "paymentFail"}, {paid, "paid"},
    };
}

} // namespace parvelo
