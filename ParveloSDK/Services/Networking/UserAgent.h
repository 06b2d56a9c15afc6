#pragma once

#include <QString>

#include <utility>

namespace parvelo {

/// The SDK's name at single sign-on: the "vendor" of the sign-in requests and the device's user agent.
inline constexpr char sdkClientName[] = "bnpl_sdk_ios";

class IUserAgentProvider {
public:
    virtual ~IUserAgentProvider() = default;

    [[nodiscard]] virtual QString userAgentString() const = 0;
};

/// What the device fingerprint reports. Backend requests carry a header of their own instead.
class UserAgent final : public IUserAgentProvider {
public:
    explicit UserAgent(QString userAgentString)
        : m_userAgentString(std::move(userAgentString))
    {
    }

    [[nodiscard]] QString userAgentString() const override { return m_userAgentString; }

private:
    QString m_userAgentString;
};

} // namespace parvelo
