/*
 * Builds popular names queries from the typed text, the name part and an optional gender, and
 * sends them with the stored session.
 */
#include "kits/smart-fields/suggestions/names/PopularNamesService.h"

#include "kits/smart-fields/suggestions/SuggestRequest.h"

#include <utility>

namespace parvelo::fields {

PopularNamesService::PopularNamesService(SuggestionsSession session)
    : m_session(std::move(session))
{
}

std::optional<QUrl> PopularNamesService::makeURL(const QString& name, PopularNameComponent component,
                                                 std::optional<PupularNameGender> gender) const
{
    // An unknown gender stays in the list as an empty text. A surname typed as "Iva" gives name
    // "Iva", type "surname" and an empty gender.
    const QueryItems query{
        {"name", name},
        {"type", wireName(component)},
        {"gender", gender ? wireName(*gender) : QString()},
    };
    return makeSuggestUrl(m_session, "/v1/get_popular_names", query);
}

CancellablePtr PopularNamesService::suggestNames(const QString& name, PopularNameComponent component,
                                                 std::optional<PupularNameGender> gender,
                                                 Completion<std::vector<PopularNameSuggest>> completion)
{
    // Empty text skips makeURL and goes on as nullopt, the same value as when no URL can be made.
    const auto url = name.isEmpty() ? std::nullopt : makeURL(name, component, gender);
    return requestSuggests<PopularNameSuggest>(m_session, url, std::move(completion));
}

} // namespace parvelo::fields
