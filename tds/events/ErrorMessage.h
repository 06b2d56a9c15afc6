/*
 * Holds a protocol error as four strings that the constructor takes over and the getters hand out
 * by const reference. Such a reference lasts only as long as the object, so copy the string to
 * keep it longer.
 */
#pragma once

#include <QString>
#include <utility>

namespace parvelo::tds {

/// A protocol error as the host sees it.
class ErrorMessage {
public:
    ErrorMessage(QString errorCode, QString errorDescription, QString errorDetails, QString transactionID)
        : m_errorCode(std::move(errorCode))
        , m_errorDescription(std::move(errorDescription))
        , m_errorDetails(std::move(errorDetails))
        , m_transactionID(std::move(transactionID))
    {
    }

    // Text, so convert it before comparing it with a number.
    [[nodiscard]] const QString& getErrorCode() const { return m_errorCode; }
    [[nodiscard]] const QString& getErrorDescription() const { return m_errorDescription; }
    [[nodiscard]] const QString& getErrorDetails() const { return m_errorDetails; }
    /// The ACS's transaction id.
    [[nodiscard]] const QString& getTransactionID() const { return m_transactionID; }

private:
    QString m_errorCode;
    QString m_errorDescription;
    QString m_errorDetails;
    QString m_transactionID;
};

} // namespace parvelo::tds
