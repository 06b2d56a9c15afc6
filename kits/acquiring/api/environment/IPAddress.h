#pragma once

#include <QString>

#include <utility>

namespace parvelo::acquiring {

/// A network address of the device, as text.
class IPAddress {
public:
    explicit IPAddress(QString stringValue)
        : m_stringValue(std::move(stringValue))
    {
    }
    virtual ~IPAddress() = default;

    [[nodiscard]] const QString& stringValue() const { return m_stringValue; }
    /// As the acquiring API wants it.
    [[nodiscard]] virtual QString fullStringValue() const = 0;

private:
    QString m_stringValue;
};

} // namespace parvelo::acquiring
