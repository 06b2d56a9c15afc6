/*
 * Builds the two forms of an acquiring call and records in each what AcquiringRequestAdapter is to
 * add later. The constructor taking parameters makes a POST, the other a GET, so the choice of
 * overload also decides about terminal key and token.
 */
#include "kits/acquiring/api/request/AcquiringRequest.h"

#include <utility>

namespace parvelo::acquiring {

// The exceptions are key texts such as "Receipt"; they affect the token only, not what is sent.
TokenFormationStrategy TokenFormationStrategy::includeAll(std::set<QString> exceptParameters)
{
    return {.formsToken = true, .exceptParameters = std::move(exceptParameters)};
}

TokenFormationStrategy TokenFormationStrategy::none()
{
    return {};
}

AcquiringRequest::AcquiringRequest(QUrl baseURL, QString path, Json::Object parameters)
    : NetworkRequest{.baseURL = std::move(baseURL),
                     .path = std::move(path),
                     .httpMethod = HTTPMethod::post(),
                     .parameters = std::move(parameters)}
    , terminalKeyProvidingStrategy(TerminalKeyProvidingStrategy::always)
    , tokenFormationStrategy(TokenFormationStrategy::includeAll())
{
}

// The two strategies have no default in the struct, so a constructor that left one out would leave
// it uninitialised.
AcquiringRequest::AcquiringRequest(QUrl baseURL, QString path)
    : NetworkRequest{.baseURL = std::move(baseURL), .path = std::move(path), .httpMethod = HTTPMethod::get()}
    , terminalKeyProvidingStrategy(TerminalKeyProvidingStrategy::never)
    , tokenFormationStrategy(TokenFormationStrategy::none())
{
}

} // namespace parvelo::acquiring
