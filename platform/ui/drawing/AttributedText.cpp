/*
 * Builds a string and its attribute runs together, each call adding its run at the end and
 * returning the object for chaining.
 */
#include "platform/ui/drawing/AttributedText.h"

namespace parvelo::ui {

AttributedText& AttributedText::append(const QString& piece, const TextAttributes& attributes)
{
    // The run must be recorded before the text grows, since the old length is its start.
    runs.push_back({{static_cast<int>(text.size()), static_cast<int>(piece.size())}, attributes});
    text += piece;
    return *this;
}

AttributedText& AttributedText::highlight(const QString& piece, const TextAttributes& attributes)
{
    const qsizetype location = text.indexOf(piece);
    if (location >= 0) {
        runs.push_back({{static_cast<int>(location), static_cast<int>(piece.size())}, attributes});
    }
    return *this;
}

} // namespace parvelo::ui
