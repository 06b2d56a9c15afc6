#include "ParveloSDK/Services/AntiFraud/AntiFraudClient.h"

#include <memory>

namespace parvelo {

Replaceable<AntiFraudClient>& AntiFraudClient::current()
{
    static Replaceable<AntiFraudClient> client(std::make_shared<AntiFraudClient>());
    return client;
}

void AntiFraudClient::requestSessionId(IJuicyScoreService::SessionIdCompletion completion)
{
    completion(std::nullopt);
}

} // namespace parvelo
