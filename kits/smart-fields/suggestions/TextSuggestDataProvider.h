#pragma once

#include "kits/smart-fields/suggestions/SFSuggestDataProvider.h"
#include "kits/smart-fields/suggestions/SFSuggestProviderElement.h"

#include <QString>
#include <optional>
#include <vector>

namespace parvelo::fields {

/// The base of the providers whose service answers with plain texts.
class TextSuggestDataProvider : public SFSuggestDataProvider<TextSuggestElement> {
public:
    void loadSuggests(const std::optional<QString>& text, ElementsHandler completion) final;
    void didSelect(const TextSuggestElement& suggest) final;

    /// What the customer has picked since the last load.
    [[nodiscard]] const std::optional<TextSuggestElement>& selectedSuggest() const { return m_selectedSuggest; }

protected:
    /// Asks the service. The handle may be null.
    virtual CancellablePtr requestTexts(const QString& query, Completion<std::vector<QString>> completion) = 0;

private:
    std::optional<TextSuggestElement> m_selectedSuggest;
};

} // namespace parvelo::fields
