#pragma once

#include "kits/acquiring/ui/controls/InputViewStatus.h"
#include "platform/ui/text/TextField.h"

namespace parvelo::acquiring {

/// The view of a saved card that can ask for its security code. It owns the field.
class InputCardCVCRequisitesPresenterProtocol : public InputViewStatus {
public:
    [[nodiscard]] virtual ui::TextField* textFieldCardCVC() const = 0;
};

} // namespace parvelo::acquiring
