#pragma once

namespace parvelo::design {

/// The codes reach hosts as plain integers, so they must not change.
enum class BRMCardType {
    unknown = 0,
    /// Too few digits to tell MIR from Mastercard.
    undetermined = 1,
    masterCardAlternate = 2,
    visa = 3,
    masterCard = 4,
    maestro = 5,
    mir = 6,
};

} // namespace parvelo::design
