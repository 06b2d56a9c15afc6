#pragma once

#include <QString>

namespace parvelo::keychain {

/// The name of an access group after its team.
class GroupIdentifier {
public:
    enum class Kind { custom, authCredentials };

    [[nodiscard]] static GroupIdentifier authCredentials();

    /// Any text will do; one that is not the built-in name is of the kind `custom`.
    explicit GroupIdentifier(QString rawValue);

    [[nodiscard]] Kind kind() const;
    [[nodiscard]] const QString& rawValue() const { return m_rawValue; }

    bool operator==(const GroupIdentifier&) const = default;

private:
    QString m_rawValue;
};

} // namespace parvelo::keychain
