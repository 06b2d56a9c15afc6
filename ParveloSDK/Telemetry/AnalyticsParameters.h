#pragma once

#include "platform/core/WireName.h"

namespace parvelo {

enum class BRMAScreen {
    paymentSchedule,
    errorAuthScreen,
    scoringFailure,
    errorPaymentScreen,
    noMoney,
    errorScreen,
    orderCanceled,
    parveloNotAvailable,
};

enum class BRMAButton { commonContinue, payNowPrediction };

enum class BRMAPayType { ap, gp, card, newCard };

enum class BRMAStage { payment, rejected, canceled, paid };

enum class BRMAResult { success, fail, pending, rejected };

/// Spells a new card "New_Card", where `BRMAPayType` has "New_card"; reports rely on both.
enum class BRMAPayMethod { ap, gp, newCard, card };

/// Where the failure behind a something-went-wrong sheet arose.
enum class BRMASource {
    auth,
    personalData,
    paymentScreen,
    config,
    updSession,
    paymentSchedule,
};

/// Every yes-or-no parameter.
enum class BRMAAuth { yes, no };

[[nodiscard]] WireNames<BRMAScreen> wireNames(BRMAScreen);
[[nodiscard]] WireNames<BRMAButton> wireNames(BRMAButton);
[[nodiscard]] WireNames<BRMAPayType> wireNames(BRMAPayType);
[[nodiscard]] WireNames<BRMAStage> wireNames(BRMAStage);
[[nodiscard]] WireNames<BRMAResult> wireNames(BRMAResult);
[[nodiscard]] WireNames<BRMAPayMethod> wireNames(BRMAPayMethod);
[[nodiscard]] WireNames<BRMASource> wireNames(BRMASource);
[[nodiscard]] WireNames<BRMAAuth> wireNames(BRMAAuth);

} // namespace parvelo
