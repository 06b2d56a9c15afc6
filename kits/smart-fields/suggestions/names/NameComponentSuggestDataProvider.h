#pragma once

#include "kits/smart-fields/suggestions/SFSuggestDataProvider.h"
#include "kits/smart-fields/suggestions/names/NameSuggestsContext.h"
#include "kits/smart-fields/suggestions/names/PopularNamesService.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo::fields {

/// Suggests popular names for one input of a full name. A pick shares its gender with the other inputs until this one
/// loads again.
class NameComponentSuggestDataProvider : public SFSuggestDataProvider<NameSuggestElement> {
public:
    /// The context may be null.
    NameComponentSuggestDataProvider(PopularNameComponent component, std::shared_ptr<NameSuggestsContext> context,
                                     std::shared_ptr<IPopularNamesService> popularNamesService);

    void loadSuggests(const std::optional<QString>& text, ElementsHandler completion) override;
    void didSelect(const NameSuggestElement& suggest) override;

private:
    void setSelectedSuggest(const std::optional<NameSuggestElement>& suggest);

    PopularNameComponent m_component;
    std::optional<NameSuggestElement> m_selectedSuggest;
    std::shared_ptr<NameSuggestsContext> m_context;
    std::shared_ptr<IPopularNamesService> m_popularNamesService;
};

} // namespace parvelo::fields
