/*
 * Connects the e-mail domains service to the text suggestion base class, which gets its texts
 * through the private requestTexts override.
 */
#pragma once

#include "kits/smart-fields/suggestions/TextSuggestDataProvider.h"
#include "kits/smart-fields/suggestions/email/EmailDomainsService.h"

#include <QString>
#include <memory>
#include <vector>

namespace parvelo::fields {

/// Suggests whole e-mail addresses.
class EmailSuggestDataProvider : public TextSuggestDataProvider {
public:
    explicit EmailSuggestDataProvider(std::shared_ptr<IEmailDomainsService> emailDomainsService);

private:
    CancellablePtr requestTexts(const QString& query, Completion<std::vector<QString>> completion) override;

    // Must not be null, as requestTexts calls it without a check.
    std::shared_ptr<IEmailDomainsService> m_emailDomainsService;
};

} // namespace parvelo::fields
