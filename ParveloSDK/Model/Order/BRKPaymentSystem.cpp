#include "ParveloSDK/Model/Order/BRKPaymentSystem.h"

namespace parvelo {

WireNames<BRKPaymentSystem> wireNames(BRKPaymentSystem)
{
    using enum BRKPaymentSystem;
    return {{masterCard, "MasterCard"}, {visa, "VISA"}, {mir, "МИР"}, {maestro, "MAESTRO"}};
}

} // namespace parvelo
