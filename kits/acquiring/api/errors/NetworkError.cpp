/*
 * Builds the kinds of failed call through factories, then derives a number, a text and an
 * `ErrorInfo` from the kind. Each factory sets just the member that its kind is read by later, so
 * kind and members have to be kept in step.
 */
#include "kits/acquiring/api/errors/NetworkError.h"

#include "kits/acquiring/api/errors/KorvoCoreLocalizable.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

// The number for kinds that have neither a status code nor a transport's code to show.
constexpr int unspecifiedCode = -1;

} // namespace

NetworkError NetworkError::failedToCreateRequest(Error cause)
{
    return {.kind = Kind::failedToCreateRequest, .cause = std::move(cause)};
}

NetworkError NetworkError::transportError(Error cause)
{
    return {.kind = Kind::transportError, .cause = std::move(cause)};
}

NetworkError NetworkError::serverError(int statusCode)
{
    return {.kind = Kind::serverError, .statusCode = statusCode};
}

NetworkError NetworkError::emptyResponse()
{
    return {.kind = Kind::emptyResponse};
}

int NetworkError::errorCode() const
{
    switch (kind) {
    // `cause` is read unchecked here and in `errorDescription`, so this kind must be built with
    // one, as its factory does.
    case Kind::transportError: return cause->code();
    case Kind::serverError: return statusCode;
    // This kind has a cause too, but its code is reached through `underlying` alone.
    case Kind::failedToCreateRequest:
    case Kind::emptyResponse: break;
    }
    return unspecifiedCode;
}

QString NetworkError::errorDescription() const
{
    switch (kind) {
    case Kind::failedToCreateRequest: return KorvoCoreLocalizable::failedToCreateRequest();
    case Kind::transportError: return KorvoCoreLocalizable::transportError() + ": " + cause->localizedDescription();
    case Kind::serverError: return KorvoCoreLocalizable::serverError() + ": " + QString::number(statusCode);
    case Kind::emptyResponse: break;
    }
    return KorvoCoreLocalizable::emptyResponse();
}

ErrorInfo NetworkError::errorInfo() const
{
    return {.domain = "NetworkError",
            .code = errorCode(),
            .localizedDescription = errorDescription(),
            .reason = cause ? cause->reason() : std::nullopt,
            .underlying = cause};
}

} // namespace parvelo::acquiring
