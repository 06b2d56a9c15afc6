#pragma once

#include <QString>
#include <utility>

namespace parvelo::tds {

/// A challenge has failed for a reason other than a refused message.
class RuntimeErrorEvent {
public:
    RuntimeErrorEvent(QString errorCode, QString errorMessage)
        : m_errorCode(std::move(errorCode))
        , m_errorMessage(std::move(errorMessage))
    {
    }

    /// "402" when the ACS did not answer in time, else "-1".
    [[nodiscard]] const QString& getErrorCode() const { return m_errorCode; }
    [[nodiscard]] const QString& getErrorMessage() const { return m_errorMessage; }

private:
    QString m_errorCode;
    QString m_errorMessage;
};

} // namespace parvelo::tds
