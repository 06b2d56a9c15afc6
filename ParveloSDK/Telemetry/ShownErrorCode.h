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
    /// Whether the customer has been shown an error screen in this purchase.
    [[nodiscard]] bool hasShownAny() const { return m_hasShownAny; }

private:
    std::optional<QString> m_code;
    bool m_hasShownAny = false;
};

} // namespace parvelo
