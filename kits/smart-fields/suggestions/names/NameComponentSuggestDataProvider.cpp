/*
 * Loads popular names for one input and keeps its pick in step with the gender that the inputs
 * share through the context.
 */
#include "kits/smart-fields/suggestions/names/NameComponentSuggestDataProvider.h"

#include <utility>

namespace parvelo::fields {

namespace {

NameSuggestElement makeNameSuggest(const PopularNameSuggest& name)
{
    return {.text = name.value, .data = name.value, .userInfo = name};
}

} // namespace

NameComponentSuggestDataProvider::NameComponentSuggestDataProvider(
    PopularNameComponent component, std::shared_ptr<NameSuggestsContext> context,
    std::shared_ptr<IPopularNamesService> popularNamesService)
    : m_component(component)
    , m_context(std::move(context))
    , m_popularNamesService(std::move(popularNamesService))
{
}

void NameComponentSuggestDataProvider::loadSuggests(const std::optional<QString>& text, ElementsHandler completion)
{
    // Must come before the gender is read: a pick made here earlier gives up its gender, so it
    // does not narrow this input's own new query.
    setSelectedSuggest(std::nullopt);
    const auto gender = m_context ? m_context->gender : std::nullopt;
    auto deliver = deliveringOnMain(makeNameSuggest, std::move(completion));
    setCancelableTask(
        m_popularNamesService->suggestNames(text.value_or(QString()), m_component, gender, std::move(deliver)));
}

void NameComponentSuggestDataProvider::didSelect(const NameSuggestElement& suggest)
{
    setSelectedSuggest(suggest);
}

void NameComponentSuggestDataProvider::setSelectedSuggest(const std::optional<NameSuggestElement>& suggest)
{
    // With no pick here, a reload stops at this point, so a gender shared by another input stays
    // and is used in the query.
    if (suggest == m_selectedSuggest) {
        return;
    }
    m_selectedSuggest = suggest;
    if (m_context) {
        // A picked name without a gender clears the shared one too.
        m_context->gender = suggest ? suggest->userInfo.gender : std::nullopt;
    }
}

} // namespace parvelo::fields
