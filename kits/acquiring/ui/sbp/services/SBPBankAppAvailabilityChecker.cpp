/*
 * Tests for a bank's application by asking the URL opener whether it can open a link that consists
 * of the bank's scheme alone.
 */
#include "kits/acquiring/ui/sbp/services/SBPBankAppAvailabilityChecker.h"

#include "platform/core/Url.h"

#include <utility>

namespace parvelo::acquiring {

SBPBankAppAvailabilityChecker::SBPBankAppAvailabilityChecker(std::shared_ptr<ui::UrlOpener> application)
    : m_application(std::move(application))
{
}

bool SBPBankAppAvailabilityChecker::bankAppAvailable(const SBPBank& bank) const
{
    const std::optional<QUrl> url = parseUrl(bank.schema + "://");
    return url && m_application->canOpenUrl(*url);
}

} // namespace parvelo::acquiring
