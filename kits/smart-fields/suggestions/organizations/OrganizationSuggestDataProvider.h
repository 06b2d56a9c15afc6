/*
 * Connects the organizations service to the text suggestion base class, which gets its texts
 * through the private requestTexts override.
 */
#pragma once

#include "kits/smart-fields/suggestions/TextSuggestDataProvider.h"
#include "kits/smart-fields/suggestions/organizations/IOrganizationsService.h"

#include <QString>
#include <memory>
#include <vector>

namespace parvelo::fields {

/// Suggests names of organizations, also for an empty text.
class OrganizationSuggestDataProvider : public TextSuggestDataProvider {
public:
    explicit OrganizationSuggestDataProvider(std::shared_ptr<IOrganizationsService> organizationsService);

private:
    CancellablePtr requestTexts(const QString& query, Completion<std::vector<QString>> completion) override;

    // Must not be null, as requestTexts calls it without a check. It may answer on any thread.
    std::shared_ptr<IOrganizationsService> m_organizationsService;
};

} // namespace parvelo::fields
