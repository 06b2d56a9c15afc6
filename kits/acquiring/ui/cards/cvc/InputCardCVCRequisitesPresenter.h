#pragma once

#include "kits/acquiring/ui/cards/cvc/InputCardCVCRequisitesPresenterProtocol.h"
#include "kits/acquiring/ui/controls/BecomeFirstResponderListener.h"
#include "platform/ui/text/MaskedTextFieldDelegate.h"
#include <QPointer>
#include <memory>
#include <optional>

namespace parvelo::acquiring {

/// Drives the security-code field of one saved card at a time, and keeps what was typed into it.
class InputCardCVCRequisitesPresenter {
public:
    /// Leaves the previous view and takes over this one, if any. Both fields and the kept code are emptied, so that
    /// one card's code never goes with another card. The view may be deleted at any time.
    void setup(std::weak_ptr<BecomeFirstResponderListener> becomeFirstResponderListener,
               InputCardCVCRequisitesPresenterProtocol* inputView);

    /// At most three digits; none until something has been typed.
    [[nodiscard]] const std::optional<QString>& inputCardCVC() const { return m_inputCardCVC; }

private:
    void releaseField();

    std::unique_ptr<ui::MaskedTextFieldDelegate> m_maskedTextFieldDelegate;
    QPointer<ui::TextField> m_field;
    std::optional<QString> m_inputCardCVC;
};

} // namespace parvelo::acquiring
