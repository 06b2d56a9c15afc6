#pragma once

#include <QString>

namespace parvelo::keychain {

/// The developer team with which the name of an access group begins.
class TeamIdentifier {
public:
    enum class Kind { custom, brenmar, enterprise };

    [[nodiscard]] static TeamIdentifier brenmar();
    [[nodiscard]] static TeamIdentifier enterprise();

    /// Any text will do; one that is no built-in id is of the kind `custom`.
    explicit TeamIdentifier(QString rawValue);

    [[nodiscard]] Kind kind() const;
    [[nodiscard]] const QString& rawValue() const { return m_rawValue; }

    bool operator==(const TeamIdentifier&) const = default;

private:
    QString m_rawValue;
};

} // namespace parvelo::keychain
