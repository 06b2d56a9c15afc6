#include "kits/acquiring/api/errors/KorvoCoreLocalizable.h"

#include "platform/core/ResourceBundle.h"
#include "platform/core/text/StringTable.h"

namespace parvelo::acquiring {

namespace {

QString localized(const QString& key)
{
    static const StringTable table(ResourceBundle("BrenmarAcquiringCore"), "KorvoCoreLocalizable");
    return table.text(key);
}

} // namespace

QString KorvoCoreLocalizable::failureError()
{
    return localized("APIError.failureError");
}

QString KorvoCoreLocalizable::invalidResponse()
{
    return localized("APIError.invalidResponse");
}

QString KorvoCoreLocalizable::emptyResponse()
{
    return localized("NetworkError.emptyResponse");
}

QString KorvoCoreLocalizable::failedToCreateRequest()
{
    return localized("NetworkError.failedToCreateRequest");
}

QString KorvoCoreLocalizable::serverError()
{
    return localized("NetworkError.serverError");
}

QString KorvoCoreLocalizable::transportError()
{
    return localized("NetworkError.transportError");
}

QString KorvoCoreLocalizable::responseErrorStatusFalse()
{
    return localized("BrenmarAcquiringCore.response.error.statusFalse");
}

} // namespace parvelo::acquiring
