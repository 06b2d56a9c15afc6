#pragma once

#include <QString>

#include <concepts>
#include <utility>
#include <vector>

namespace parvelo {

/// A text or a whole number to put into a format.
struct FormatArgument {
    FormatArgument(QString value)
        : text(std::move(value))
    {
    }
    FormatArgument(const char* utf8)
        : text(QString::fromUtf8(utf8))
    {
    }

    template <std::integral Integer>
    FormatArgument(Integer value)
        : text(QString::number(value))
    {
    }

    QString text;
};

using FormatArguments = std::vector<FormatArgument>;

/// Fills in "%@", "%s", "%d" (also "%i", "%u", "%ld", "%lld", "%02d"), positions such as "%2$@",
/// and "%%". Arguments are never read as formats; a placeholder without one stays as it is.
[[nodiscard]] QString formatString(const QString& format, const FormatArguments& arguments);

} // namespace parvelo
