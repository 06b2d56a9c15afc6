#pragma once

#include "kits/acquiring/api/payment/PaymentSourceData.h"
#include "kits/acquiring/ui/card-input/carousel/CardRequisitesState.h"

#include <optional>

namespace parvelo::acquiring {

/// A saved card as it is, unchecked; a new card only if it is complete and valid.
[[nodiscard]] std::optional<PaymentSourceData> paymentSourceOf(const CardRequisitesState& card);

/// Whether a payment with the card may start.
[[nodiscard]] bool isReadyToPay(const CardRequisitesState& card, bool savedCardNeedsCVC);

} // namespace parvelo::acquiring
