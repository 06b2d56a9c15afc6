#pragma once

#include "ParveloSDK/Services/SSO/PKCEPayload.h"

#include <QString>
#include <QUrl>

namespace parvelo {

/// A sign-in that has been prepared, and goes on with the SMS code.
struct SMSCodeRequestedEvent {
    /// The customer's personal sign-in page.
    QUrl url;
    PKCEPayload pkcePayload;
    QString phoneNumber;
};

} // namespace parvelo
