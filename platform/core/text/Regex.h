#pragma once

#include <QString>

namespace parvelo {

/// True if `pattern` matches all of `text`; a trailing line break is not overlooked. Classes such
/// as \d and \w cover all of Unicode, and \uXXXX is understood. An invalid pattern matches nothing.
[[nodiscard]] bool matchesWhole(const QString& text, const QString& pattern);
/// True if `pattern` matches anywhere in `text`.
[[nodiscard]] bool containsMatch(const QString& text, const QString& pattern);

} // namespace parvelo
