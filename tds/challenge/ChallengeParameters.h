#pragma once

#include "platform/core/Result.h"

#include <QString>
#include <optional>

namespace parvelo::tds {

/// What the host's 3-D Secure server answered for a transaction that needs a challenge. A getter fails only when its
/// value was never set.
class ChallengeParameters {
public:
    void set3DSServerTransactionId(QString value) { m_tdsServerTransactionId = std::move(value); }
    [[nodiscard]] Result<QString> get3DSServerTransactionId() const;

    void setAcsTransactionId(QString value) { m_acsTransactionId = std::move(value); }
    [[nodiscard]] Result<QString> getAcsTransactionId() const;

    void setAcsRefNumber(QString value) { m_acsRefNumber = std::move(value); }
    [[nodiscard]] Result<QString> getAcsRefNumber() const;

    void setAcsSignedContent(QString value) { m_acsSignedContent = std::move(value); }
    [[nodiscard]] Result<QString> getAcsSignedContent() const;

    void setTreeDSRequestorAppURL(QString value) { m_tdsRequestorAppURL = std::move(value); }
    [[nodiscard]] Result<QString> getTreeDSRequestorAppURL() const;

private:
    std::optional<QString> m_tdsServerTransactionId;
    std::optional<QString> m_acsTransactionId;
    std::optional<QString> m_acsRefNumber;
    std::optional<QString> m_acsSignedContent;
    std::optional<QString> m_tdsRequestorAppURL;
};

} // namespace parvelo::tds
