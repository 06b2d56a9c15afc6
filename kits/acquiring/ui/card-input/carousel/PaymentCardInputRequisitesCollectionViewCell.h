#pragma once

#include "kits/acquiring/ui/card-input/requisites/InputCardRequisitesTableViewCell.h"
#include "kits/acquiring/ui/controls/InputViewStatus.h"

namespace parvelo::acquiring {

/// The carousel's page for a new card: the card input, which here can be marked as a whole.
class PaymentCardInputRequisitesCollectionViewCell : public InputCardRequisitesTableViewCell, public InputViewStatus {
public:
    using InputCardRequisitesTableViewCell::InputCardRequisitesTableViewCell;

    /// The text is not shown.
    void setStatus(InputFieldStatus status, const std::optional<QString>& statusText) override;
};

} // namespace parvelo::acquiring
