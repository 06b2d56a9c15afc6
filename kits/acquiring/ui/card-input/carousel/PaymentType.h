#pragma once

namespace parvelo::acquiring {

/// A recurrent payment charges a card by its parent payment, without a CVC.
enum class PaymentType { standard, recurrent };

} // namespace parvelo::acquiring
