/*
 * Turns typed e-mail text into a suggestion request for the session and passes the answer to the
 * caller's completion.
 */
#include "kits/smart-fields/suggestions/email/EmailDomainsService.h"

#include "kits/smart-fields/suggestions/SuggestRequest.h"

#include <utility>

namespace parvelo::fields {

EmailDomainsService::EmailDomainsService(SuggestionsSession session)
    : m_session(std::move(session))
{
}

std::optional<QUrl> EmailDomainsService::makeURL(const QString& prefix) const
{
    return makeSuggestUrl(m_session, "/v1/get_mail_domain", {{"prefix", prefix}, {"suggest", "true"}});
}

CancellablePtr EmailDomainsService::suggestDomains(const QString& prefix, Completion<std::vector<QString>> completion)
{
    // Empty text gives no URL, so requestSuggests gets nullopt just as it does when makeURL yields
    // none.
    const auto url = prefix.isEmpty() ? std::nullopt : makeURL(prefix);
    return requestSuggests<QString>(m_session, url, std::move(completion));
}

} // namespace parvelo::fields
