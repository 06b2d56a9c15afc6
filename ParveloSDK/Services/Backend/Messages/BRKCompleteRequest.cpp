#include "ParveloSDK/Services/Backend/Messages/BRKCompleteRequest.h"

namespace parvelo {

Json BRKCompleteRequest::toJson() const
{
    return Json::Object{{"id", id}, {"stage", stage}};
}

WireNames<BRKCompleteRequest::Stage> wireNames(BRKCompleteRequest::Stage)
{
    using enum BRKCompleteRequest::Stage;
    return {
        {filling, "filling"},   {payment, "payment"},          {new_, "new"},  {rejected, "rejected"},
        {canceled, "canceled"}, {paymentFail, "payment-fail"}, {paid, "paid"},
    };
}

} // namespace parvelo
