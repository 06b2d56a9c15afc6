#include "kits/acquiring/ui/card-input/carousel/PaymentCardInputRequisitesCollectionViewCell.h"

namespace parvelo::acquiring {

void PaymentCardInputRequisitesCollectionViewCell::setStatus(InputFieldStatus status, const std::optional<QString>&)
{
    showStatus(status, {&textFieldCardNumber(), &textFieldCardExpDate(), &textFieldCardCVC()});
}

} // namespace parvelo::acquiring
