/*
 * Loads plain-text suggestions and remembers the customer's pick, leaving only the request itself
 * to subclasses.
 */
#include "kits/smart-fields/suggestions/TextSuggestDataProvider.h"

#include <utility>

namespace parvelo::fields {

void TextSuggestDataProvider::loadSuggests(const std::optional<QString>& text, ElementsHandler completion)
{
    // Reset before the request, so a pick from an earlier list does not outlive it.
    m_selectedSuggest.reset();
    auto deliver = deliveringOnMain(makeTextSuggest, std::move(completion));
    // An absent text is asked as an empty query.
    setCancelableTask(requestTexts(text.value_or(QString()), std::move(deliver)));
}

void TextSuggestDataProvider::didSelect(const TextSuggestElement& suggest)
{
    m_selectedSuggest = suggest;
}

} // namespace parvelo::fields
