/*
 * Serves suggestions from a list fixed at construction. The completion runs inside `loadSuggests`,
 * before it returns, so a caller must be ready for the answer beforehand. No task is registered,
 * so `cancel()` has nothing to stop.
 */
#pragma once

#include "kits/smart-fields/suggestions/SFSuggestDataProvider.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace parvelo::fields {

/// Answers one fixed list at once, whatever the text.
template <class Element>
class SFSuggestStaticDataProvider : public SFSuggestDataProvider<Element> {
public:
    using typename SFSuggestDataProvider<Element>::ElementsHandler;

    explicit SFSuggestStaticDataProvider(std::vector<Element> suggests)
        : m_suggests(std::move(suggests))
    {
    }

    void loadSuggests(const std::optional<QString>& /*text*/, ElementsHandler completion) override
    {
        // The handler takes its list by value, so the stored one stays intact.
        completion(m_suggests);
    }

private:
    std::vector<Element> m_suggests;
};

} // namespace parvelo::fields
