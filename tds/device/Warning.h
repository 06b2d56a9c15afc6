#pragma once

#include <QString>
#include <utility>

namespace parvelo::tds {

/// How much a warning about the device weighs.
enum class Severity { LOW, MEDIUM, HIGH };

/// A finding about the security of the device.
class Warning {
public:
    Warning(Severity severity, QString id, QString message)
        : m_severity(severity)
        , m_id(std::move(id))
        , m_message(std::move(message))
    {
    }

    [[nodiscard]] Severity getSeverity() const { return m_severity; }
    [[nodiscard]] const QString& getId() const { return m_id; }
    [[nodiscard]] const QString& getMessage() const { return m_message; }

private:
    Severity m_severity;
    QString m_id;
    QString m_message;
};

} // namespace parvelo::tds
