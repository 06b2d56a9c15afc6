#pragma once

#include <QString>

#include <optional>

namespace parvelo::acquiring {

/// A network address of the device, as text.
class IPAddress {
public:
    enum class Family { ipv4, ipv6 };

    /// Nothing for a text that is neither kind of address, such as one with a "%" scope.
    [[nodiscard]] static std::optional<IPAddress> makeAddress(const QString& text);

    [[nodiscard]] Family family() const { return m_family; }
    [[nodiscard]] const QString& stringValue() const { return m_stringValue; }
    /// As the acquiring API wants it: an IPv6 address with all its groups, of four digits each.
    [[nodiscard]] QString fullStringValue() const;
    /// True for fe80::/10, which means nothing without its interface.
    [[nodiscard]] bool needsScope() const;

private:
    IPAddress(Family family, QString stringValue);

    Family m_family;
    QString m_stringValue;
};

} // namespace parvelo::acquiring
