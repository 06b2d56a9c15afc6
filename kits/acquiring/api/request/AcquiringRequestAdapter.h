#pragma once

#include "kits/acquiring/api/request/AcquiringRequest.h"
#include "kits/acquiring/api/request/ITokenProvider.h"
#include "platform/core/Result.h"

#include <QString>

#include <memory>

namespace parvelo::acquiring {

/// Adds "TerminalKey" and "Token" to the requests that ask for them, replacing any that are there.
class AcquiringRequestAdapter {
public:
    AcquiringRequestAdapter(QString terminalKey, std::shared_ptr<ITokenProvider> tokenProvider);

    /// Completes within the call, unless it has to wait for the token provider.
    void adapt(AcquiringRequest request, Completion<AcquiringRequest> completion) const;

private:
    void addTerminalKey(AcquiringRequest& request) const;
    void addToken(AcquiringRequest request, Completion<AcquiringRequest> completion) const;

    QString m_terminalKey;
    std::shared_ptr<ITokenProvider> m_tokenProvider;
};

} // namespace parvelo::acquiring
