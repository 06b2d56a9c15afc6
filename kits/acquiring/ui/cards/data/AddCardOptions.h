#pragma once

#include "kits/acquiring/api/cards/AttachCardPayload.h"
#include "kits/acquiring/api/cards/PaymentCardCheckType.h"
#include "platform/core/Result.h"
#include <QString>
#include <functional>

namespace parvelo::acquiring {

/// A card to be saved. It holds secrets in the clear: never log or store it.
struct AddCardOptions {
    QString pan;
    /// "MMYY".
    QString validThru;
    QString cvc;
    PaymentCardCheckType checkType = PaymentCardCheckType::no;
};

enum class AddCardError { missingPaymentId };

[[nodiscard]] ErrorInfo errorInfo(AddCardError error);

/// How the owner's confirmation of an attached card ended, unless it failed.
enum class AddCardConfirmation { confirmed, cancelled };

/// The steps of saving a card that need a screen. Both are called on the main queue.
struct AddCardHandlers {
    /// Runs the 3-D Secure method in a hidden web view. Nothing waits for it.
    std::function<void(const QString& tdsServerTransID, const QString& threeDSMethodURL)> checkDeviceHandler;

    /// Confirms the card as the payload's `attachCardStatus` asks, and then calls `done`.
    std::function<void(const AttachCardPayload& payload, const QString& messageVersion,
                       Completion<AddCardConfirmation> done)>
        confirmationHandler;
};

} // namespace parvelo::acquiring
