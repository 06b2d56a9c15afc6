/*
 * Completes an acquiring request before it is sent. The terminal key goes in first, then the
 * parameters are turned into texts for the token provider, whose answer is stored as "Token". This
 * order matters, because the provider has to see the terminal key as well. A request that wants no
 * token goes straight to the completion.
 */
#include "kits/acquiring/api/request/AcquiringRequestAdapter.h"

#include "kits/acquiring/api/request/APIParameterKey.h"
#include "kits/acquiring/api/request/ParameterEncoding.h"

#include <map>
#include <utility>

namespace parvelo::acquiring {

namespace {

// Makes the map that the provider gets, sorted by key: the text "abc" stays without quotes, the
// number 1000 becomes "1000", and an object becomes its JSON. Excepted keys are skipped here but
// remain in the request.
std::map<QString, QString> tokenParameters(const AcquiringRequest& request)
{
    std::map<QString, QString> texts;
    for (const auto& [key, value] : request.parameters) {
        if (!request.tokenFormationStrategy.exceptParameters.contains(key)) {
            texts.emplace(key, parameterText(value));
        }
    }
    return texts;
}

// Works on its own copy, since the request held by the lambda in addToken is const there.
AcquiringRequest withToken(AcquiringRequest request, const QString& token)
{
    request.parameters.set(APIParameterKey::token, token);
    return request;
}

} // namespace

AcquiringRequestAdapter::AcquiringRequestAdapter(QString terminalKey, std::shared_ptr<ITokenProvider> tokenProvider)
    : m_terminalKey(std::move(terminalKey))
    , m_tokenProvider(std::move(tokenProvider))
{
}

void AcquiringRequestAdapter::adapt(AcquiringRequest request, Completion<AcquiringRequest> completion) const
{
    if (request.terminalKeyProvidingStrategy == TerminalKeyProvidingStrategy::always) {
        addTerminalKey(request);
    }
    // A null provider is allowed: the request then goes on without a token and without an error.
    if (request.tokenFormationStrategy.formsToken && m_tokenProvider) {
        addToken(std::move(request), std::move(completion));
    } else {
        completion(std::move(request));
    }
}

void AcquiringRequestAdapter::addTerminalKey(AcquiringRequest& request) const
{
    request.parameters.set(APIParameterKey::terminalKey, m_terminalKey);
}

void AcquiringRequestAdapter::addToken(AcquiringRequest request, Completion<AcquiringRequest> completion) const
{
    // Has to come before the next statement, which moves the request away.
    const auto parameters = tokenParameters(request);
    auto onToken = [request = std::move(request), completion = std::move(completion)](Result<QString> token) {
        completion(mapValue(std::move(token), [&](const QString& text) { return withToken(request, text); }));
    };
    // An answer within the call may release this adapter, and with it the provider.
    const auto provider = m_tokenProvider;
    provider->provideToken(parameters, std::move(onToken));
}

} // namespace parvelo::acquiring
