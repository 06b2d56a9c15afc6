/*
 * Runs one text through a list of formatters and picks a single result, so the order of the list
 * sets the priority.
 */
#include "kits/smart-fields/formatting/SmartFieldFormatContainer.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace parvelo::fields {

SmartFieldFormatContainer::SmartFieldFormatContainer(std::vector<std::shared_ptr<ITextFormatter>> formatters)
    : formatters(std::move(formatters))
{
}

TextFormattingResult SmartFieldFormatContainer::format(const QString& text)
{
    // Every formatter runs, because some follow the text from call to call.
    std::vector<TextFormattingResult> results;
    for (const auto& formatter : formatters) {
        results.push_back(formatter->format(text));
    }
    if (results.empty()) {
        // Without formatters the text is not passed through: the result is empty and interrupted,
        // with no message.
        return TextFormattingResult::interrupted({}, std::nullopt);
    }
    const auto completed = std::ranges::find(results, false, &TextFormattingResult::isInterrupted);
    // When all are interrupted, the first formatter's text and message are shown.
    return completed != results.end() ? *completed : results.front();
}

} // namespace parvelo::fields
