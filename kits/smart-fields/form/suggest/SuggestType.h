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

/// What Return does while the list shows and the keyboard has marked no row of it.
enum class SuggestReturnRule {
    /// The typed text stays as it is.
    keepText,
    /// The first row that the typed text begins is picked, unless a row is the typed text itself: a name half typed
    /// is finished by the name that the list offers for it, and a whole name stays.
    completeText,
};

} // namespace parvelo::fields
