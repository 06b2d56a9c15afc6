/*
 * Defines the error raised when the sign-in page refuses, carrying both a fixed SDK code and the
 * page's own answer.
 */
#pragma once

#include "ParveloSDK/Services/Errors/ParveloBaseError.h"

#include <QString>
#include <optional>

namespace parvelo {

enum class AuthSMSCodeErrorCode { ssoCallback = 1 };

// The argument's value is ignored; its type selects the overload for this enum.
[[nodiscard]] WireNames<AuthSMSCodeErrorCode> wireNames(AuthSMSCodeErrorCode);

/// The sign-in page has answered with an error instead of an authorization code.
class AuthSMSCodeError final : public ParveloBaseError<AuthSMSCodeErrorCode> {
public:
    AuthSMSCodeError(QString ssoErrorCode, std::optional<QString> ssoErrorDescription);

    [[nodiscard]] QString prefix() const override { return "ASCP"; }
    [[nodiscard]] const QString& ssoErrorCode() const { return m_ssoErrorCode; }
    // Empty if the page gave a code without a description.
    [[nodiscard]] const std::optional<QString>& ssoErrorDescription() const { return m_ssoErrorDescription; }

private:
    QString m_ssoErrorCode;
    std::optional<QString> m_ssoErrorDescription;
};

} // namespace parvelo
