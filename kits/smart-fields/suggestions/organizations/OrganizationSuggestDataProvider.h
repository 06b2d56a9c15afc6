#pragma once

#include "kits/smart-fields/suggestions/SFSuggestDataProvider.h"
#include "kits/smart-fields/suggestions/SFSuggestProviderElement.h"
#include "kits/smart-fields/suggestions/organizations/IOrganizationsService.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo::fields {

/// Suggests names of organizations, also for an empty text.
class OrganizationSuggestDataProvider : public SFSuggestDataProvider<TextSuggestElement> {
public:
    explicit OrganizationSuggestDataProvider(std::shared_ptr<IOrganizationsService> organizationsService);

    void loadSuggests(const std::optional<QString>& text, ElementsHandler completion) override;

private:
    std::shared_ptr<IOrganizationsService> m_organizationsService;
};

} // namespace parvelo::fields
