#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace parvelo::fields {

/// A formatted text, and whether it is acceptable so far.
struct TextFormattingResult {
    [[nodiscard]] static TextFormattingResult completed(QString formattedData)
    {
        return {.formattedData = std::move(formattedData)};
    }

    [[nodiscard]] static TextFormattingResult interrupted(QString formattedData, std::optional<QString> errorMessage)
    {
        return {
            .formattedData = std::move(formattedData), .isInterrupted = true, .errorMessage = std::move(errorMessage)};
    }

    QString formattedData;
    bool isInterrupted = false;
    /// Why an interrupted text is not acceptable.
    std::optional<QString> errorMessage{};

    bool operator==(const TextFormattingResult&) const = default;
};

} // namespace parvelo::fields
