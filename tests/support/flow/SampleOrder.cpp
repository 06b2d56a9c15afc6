/*
 * Builds the purchase that the fixtures start from, where a price is for one piece: 6'990 + 3'700
 * + 3 × 600 = 12'490, so a changed line needs a changed amount.
 */
#include "tests/support/flow/SampleOrder.h"

namespace parvelo::test {

ParveloPaymentConfiguration sampleConfiguration()
{
    return {
        .partner = {.id = "warm-home"},
        .order = {.id = "order-1042",
                  .amount = 12'490,
                  .items = {{.name = "Плед из шерсти", .quantity = 1, .price = 6'990, .sku = "PL-204"},
                            {.name = "Настольная лампа", .quantity = 1, .price = 3'700},
                            {.name = "Кружка", .quantity = 3, .price = 600}},
                  .mcc = 5719},
        .customer = {.id = "customer-7"},
    };
}

} // namespace parvelo::test
