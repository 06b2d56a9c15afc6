#pragma once

#include "kits/smart-fields/suggestions/BRMCancellable.h"
#include "kits/smart-fields/suggestions/SuggestionsSession.h"
#include "platform/core/Result.h"

#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

namespace parvelo::fields {

class IEmailDomainsService {
public:
    virtual ~IEmailDomainsService() = default;

    /// Completes the typed text to whole addresses. Returns null if it has answered at once.
    virtual CancellablePtr suggestDomains(const QString& prefix, Completion<std::vector<QString>> completion) = 0;
};

class EmailDomainsService : public IEmailDomainsService {
public:
    explicit EmailDomainsService(SuggestionsSession session);

    [[nodiscard]] std::optional<QUrl> makeURL(const QString& prefix) const;
    CancellablePtr suggestDomains(const QString& prefix, Completion<std::vector<QString>> completion) override;

private:
    SuggestionsSession m_session;
};

} // namespace parvelo::fields
