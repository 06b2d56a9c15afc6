#pragma once

#include <QString>
#include <utility>

namespace parvelo::tds {

/// The ACS has given its verdict.
class CompletionEvent {
public:
    CompletionEvent(QString sdkTransactionID, QString transactionStatus)
        : m_sdkTransactionID(std::move(sdkTransactionID))
        , m_transactionStatus(std::move(transactionStatus))
    {
    }

    [[nodiscard]] const QString& getSdkTransactionID() const { return m_sdkTransactionID; }
    /// One letter; "Y" means authenticated.
    [[nodiscard]] const QString& getTransactionStatus() const { return m_transactionStatus; }

private:
    QString m_sdkTransactionID;
    QString m_transactionStatus;
};

} // namespace parvelo::tds
