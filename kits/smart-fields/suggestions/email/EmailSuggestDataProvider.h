#pragma once

#include "kits/smart-fields/suggestions/SFSuggestDataProvider.h"
#include "kits/smart-fields/suggestions/SFSuggestProviderElement.h"
#include "kits/smart-fields/suggestions/email/EmailDomainsService.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo::fields {

/// Suggests whole e-mail addresses.
class EmailSuggestDataProvider : public SFSuggestDataProvider<TextSuggestElement> {
public:
    explicit EmailSuggestDataProvider(std::shared_ptr<IEmailDomainsService> emailDomainsService);

    void loadSuggests(const std::optional<QString>& text, ElementsHandler completion) override;

private:
    std::shared_ptr<IEmailDomainsService> m_emailDomainsService;
};

} // namespace parvelo::fields
