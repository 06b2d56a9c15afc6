#pragma once

#include <QString>

#include <optional>

namespace parvelo {

/// The error screens of a purchase. Each one that the customer is shown writes a line to the console, whatever the
/// purchase then ends with, and the code of the last one goes into the line of a purchase that ends in failure.
class ShownErrorCode {
public:
    /// `code` is the one that the screen shows, if it shows one; `cause` says what went wrong, and holds no secret.
    void note(const std::optional<QString>& code, const QString& cause);
    [[nodiscard]] const std::optional<QString>& code() const { return m_code; }
    /// The customer has gone on from the last error screen: asked it to try again, or taken its other number or way to
    /// pay. Should that fail, its own error screen is noted.
    void noteRetried() { m_isStanding = false; }
    /// Whether the customer has been shown an error screen in this purchase and has not gone on from it since: a close
    /// then is no choice of theirs.
    [[nodiscard]] bool isStanding() const { return m_isStanding; }

private:
    std::optional<QString> m_code;
    bool m_isStanding = false;
};

} // namespace parvelo
