#pragma once

#include <QString>
#include <QUuid>

#include <optional>

namespace parvelo {

/// Only the 8-4-4-4-12 form, in either case and without braces.
[[nodiscard]] std::optional<QUuid> parseUuid(const QString& text);
/// The 8-4-4-4-12 form in upper case.
[[nodiscard]] QString uuidString(const QUuid& uuid);
/// `uuidString` of a new random UUID.
[[nodiscard]] QString makeUuidString();

} // namespace parvelo
