#pragma once

#include "tds/events/ErrorMessage.h"

#include <QString>
#include <utility>

namespace parvelo::tds {

/// The SDK or the ACS has refused a message of the other.
class ProtocolErrorEvent {
public:
    ProtocolErrorEvent(QString sdkTransactionID, ErrorMessage errorMessage)
        : m_sdkTransactionID(std::move(sdkTransactionID))
        , m_errorMessage(std::move(errorMessage))
    {
    }

    /// In upper case, unlike everywhere else.
    [[nodiscard]] const QString& getSdkTransactionID() const { return m_sdkTransactionID; }
    [[nodiscard]] const ErrorMessage& getErrorMessage() const { return m_errorMessage; }

private:
    QString m_sdkTransactionID;
    ErrorMessage m_errorMessage;
};

} // namespace parvelo::tds
