/*
 * Decides whether a failed request may still have been acted on, and describes the errors that
 * report a payment left in doubt or timed out. A failure is sorted by type, first as an API error,
 * then as a network error, and a transport failure inside the latter is looked up in a list of
 * those that come before sending. Whatever the list does not name counts as sent, so an unfamiliar
 * transport failure is not mistaken for a payment that never left.
 */
#include "kits/acquiring/payments/process/LostPaymentAnswer.h"

#include "kits/acquiring/api/errors/APIError.h"
#include "kits/acquiring/api/errors/NetworkError.h"
#include "platform/core/TransportError.h"

#include <algorithm>

namespace parvelo::acquiring {

namespace {

/// The transport's failures that come before a byte of the request can have reached the server.
constexpr TransportErrorCode unsentFailures[] = {
    TransportErrorCode::cancelled,
    TransportErrorCode::badURL,
    TransportErrorCode::unsupportedURL,
    TransportErrorCode::cannotFindHost,
    TransportErrorCode::cannotConnectToHost,
    TransportErrorCode::dnsLookupFailed,
    TransportErrorCode::notConnectedToInternet,
    TransportErrorCode::internationalRoamingOff,
    TransportErrorCode::callIsActive,
    TransportErrorCode::dataNotAllowed,
    TransportErrorCode::appTransportSecurityRequiresSecureConnection,
    TransportErrorCode::userCancelledAuthentication,
    TransportErrorCode::secureConnectionFailed,
    TransportErrorCode::serverCertificateHasBadDate,
    TransportErrorCode::serverCertificateUntrusted,
    TransportErrorCode::serverCertificateHasUnknownRoot,
    TransportErrorCode::serverCertificateNotYetValid,
    TransportErrorCode::clientCertificateRejected,
    TransportErrorCode::clientCertificateRequired,
};

/// The statuses by which a server refuses a request that it has not acted on.
constexpr int firstClientErrorStatus = 400;
constexpr int firstServerErrorStatus = 500;

// True also when the failure is no `TransportError` at all, since nothing then shows that the
// request stayed here. Adding a code to the list makes its failure count as unsent, so it must be
// certain for that code.
bool mayHaveBeenSent(const Error& transportFailure)
{
    const auto* transport = transportFailure.as<TransportError>();
    return !transport || std::ranges::find(unsentFailures, transport->code) == std::end(unsentFailures);
}

} // namespace

bool mayHaveReachedTheAcquirer(const Error& failure)
{
    // An API error counts as a refusal only when it carries `failureError`; without one the
    // request may have been acted on.
    if (const auto* api = failure.as<APIError>()) {
        return !api->failureError;
    }
    const auto* network = failure.as<NetworkError>();
    // Errors of neither type count as not having reached the acquirer.
    if (!network) {
        return false;
    }
    switch (network->kind) {
    case NetworkError::Kind::failedToCreateRequest: return false;
    // `cause` is dereferenced unchecked, so a network error of this kind must carry one.
    case NetworkError::Kind::transportError: return mayHaveBeenSent(*network->cause);
    case NetworkError::Kind::serverError:
        // Only 400 to 499 count as a refusal: 404 gives false, while 302 and 503 give true.
        return network->statusCode < firstClientErrorStatus || network->statusCode >= firstServerErrorStatus;
    case NetworkError::Kind::emptyResponse: return true;
    }
    return false;
}

ErrorInfo UnansweredPaymentError::errorInfo() const
{
    return {
        .domain = "UnansweredPaymentError",
        .code = 1,
        .localizedDescription = "The answer to the payment was lost, and the acquirer has not acted on it yet",
        .underlying = cause,
    };
}

ErrorInfo ChallengeWithTheBankError::errorInfo() const
{
    return {
        .domain = "ChallengeWithTheBankError",
        .code = 1,
        .localizedDescription = "The payment " + paymentId + " is with the bank, whose result may still come: " + how,
    };
}

ErrorInfo ChallengeTimedOutError::errorInfo() const
{
    return {
        .domain = "ChallengeTimedOutError",
        .code = 1,
        .localizedDescription = "The acquirer ended the challenge of the payment " + paymentId + " at its time-out",
        .underlying = cause,
    };
}

} // namespace parvelo::acquiring
