#pragma once

#include "kits/acquiring/api/cards/PaymentCard.h"

#include <QString>
#include <optional>
#include <variant>

namespace parvelo::acquiring {

/// What has been typed of a new card, in digits; the expiry date is "MMYY".
struct NewCardRequisites {
    std::optional<QString> number;
    std::optional<QString> expDate;
    std::optional<QString> cvc;

    bool operator==(const NewCardRequisites&) const = default;
};

struct SavedCardRequisites {
    PaymentCard card;
    std::optional<QString> cvc;

    bool operator==(const SavedCardRequisites&) const = default;
};

/// What the carousel's visible page holds. Nothing in it has been checked.
using CardRequisitesState = std::variant<NewCardRequisites, SavedCardRequisites>;

} // namespace parvelo::acquiring
