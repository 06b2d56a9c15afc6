/*
 * Makes a link for one bank's application by changing only the scheme of the payment link, then
 * gives it to the URL opener.
 */
#include "kits/acquiring/ui/sbp/services/DefaultSBPApplicationOpener.h"

#include <utility>

namespace parvelo::acquiring {

DefaultSBPApplicationOpener::DefaultSBPApplicationOpener(std::shared_ptr<ui::UrlOpener> application)
    : m_application(std::move(application))
{
}

Result<void, SBPLinkError> DefaultSBPApplicationOpener::openSBPUrl(const QUrl& url, const SBPBank& bank,
                                                                   std::function<void(bool opened)> completion)
{
    QUrl bankLink = url;
    bankLink.setScheme(bank.schema);
    // A schema that QUrl rejects makes the link invalid, and an empty one makes it relative.
    // Returning here leaves the completion uncalled.
    if (!bankLink.isValid() || bankLink.isRelative()) {
        return std::unexpected(Error::invalidSBPUrl);
    }
    m_application->open(bankLink, std::move(completion));
    return {};
}

} // namespace parvelo::acquiring
