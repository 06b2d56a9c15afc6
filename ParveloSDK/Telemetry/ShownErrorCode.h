#pragma once

#include <QString>

#include <optional>

namespace parvelo {

/// The error code that the customer was shown last in a purchase, for the console line of a purchase that ends in
/// failure.
class ShownErrorCode {
public:
    void note(QString code);
    [[nodiscard]] const std::optional<QString>& code() const { return m_code; }

private:
    std::optional<QString> m_code;
};

} // namespace parvelo
