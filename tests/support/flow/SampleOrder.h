#pragma once

#include "ParveloSDK/Model/ParveloPaymentConfiguration.h"

namespace parvelo::test {

/// Three lines that add up to 12 490 ₽, for a customer of whom only the id is known.
[[nodiscard]] ParveloPaymentConfiguration sampleConfiguration();

/// The numbers by which the sandbox's backend chooses what happens to a customer.
namespace phones {
inline const QString newCustomer = "+79000000001";
inline const QString autofill = "+79000000002";
inline const QString scored = "+79000000003";
inline const QString rejected = "+79000000004";
inline const QString staysInPayment = "+79000000005";
inline const QString slowScoring = "+79000000006";
} // namespace phones

} // namespace parvelo::test
