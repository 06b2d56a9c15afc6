#pragma once

#include "platform/core/Result.h"

#include <QString>
#include <QUrl>

namespace parvelo::acquiring {

class SBPPaymentService {
public:
    virtual ~SBPPaymentService() = default;

    /// The link that the payment's QR code holds. It may complete on any thread.
    virtual void loadPaymentQr(const QString& paymentId, Completion<QUrl> completion) = 0;
};

} // namespace parvelo::acquiring
