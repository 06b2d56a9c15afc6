#pragma once

namespace parvelo::fields {

/// What a pick means to the field.
enum class SuggestType {
    /// The pick is final: the list goes, and the form moves on.
    default_,
    /// The list stays, to refine the address.
    address,
    /// The list stays; the suggestion's `VehicleMarkSuggestData` tells whether the pick is final.
    vehicleMark,
};

enum class SuggestHideRule {
    /// A list that closes after the customer has typed hands its first suggestion to the field.
    pickFirst,
    default_,
};

} // namespace parvelo::fields
