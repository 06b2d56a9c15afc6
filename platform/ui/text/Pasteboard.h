#pragma once

#include <QString>
#include <optional>

/// The desktop's clipboard, as text.
namespace parvelo::ui::pasteboard {

[[nodiscard]] std::optional<QString> string();
void setString(const QString& text);

} // namespace parvelo::ui::pasteboard
