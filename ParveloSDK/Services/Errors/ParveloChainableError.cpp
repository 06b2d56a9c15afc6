/*
 * Walks a chain of errors from the outer link down and renders it as a code, a description and a
 * joined reason, which errorInfo() packs into one error together with the root. For the code and
 * the description, nextLink() decides each step: a product error below continues the recursion,
 * while a foreign one is spelled from its domain and number and ends it. The texts are built anew
 * on each call.
 */
#include "ParveloSDK/Services/Errors/ParveloChainableError.h"

#include "platform/core/TypeName.h"

#include <typeinfo>

namespace parvelo {

namespace {

constexpr int chainErrorCode = 1;
constexpr char helpAnchorKey[] = "NSHelpAnchor";

QString foreignCode(const Error& error)
{
    QString initials = error.domain();
    // Drops only the lower-case letters, so NSURLErrorDomain with code -1009 becomes
    // "NSURLED-1009"; that hyphen is the number's own minus sign.
    initials.removeIf([](QChar character) { return character.isLower(); });
    return initials + QString::number(error.code());
}

QString linkDescription(const QString& name, const QString& code)
{
    return name + '(' + code + ')';
}

std::optional<QString> joinedReasons(const std::optional<QString>& own, const std::optional<QString>& below)
{
    if (!below) {
        return own;
    }
    // An empty reason counts as missing, so no " | " is left dangling: "" above "Timeout" gives
    // "Timeout", and "Declined" above "" gives "Declined".
    if (!own || own->isEmpty()) {
        return below;
    }
    return below->isEmpty() ? *own : *own + " | " + *below;
}

} // namespace

QString ParveloChainableError::typeName() const
{
    return unqualifiedTypeName(typeid(*this));
}

QString ParveloChainableError::chainCode() const
{
    const QString own = prefix() + QString::number(code());
    if (const ParveloChainableError* next = nextLink()) {
        return own + '-' + next->chainCode();
    }
    return underlyingError() ? own + '-' + foreignCode(*underlyingError()) : own;
}

QString ParveloChainableError::chainDescription() const
{
    const QString own = linkDescription(typeName(), codeDescription());
    if (const ParveloChainableError* next = nextLink()) {
        return own + " - " + next->chainDescription();
    }
    if (const auto& foreign = underlyingError()) {
        return own + " - " + linkDescription(foreign->domain(), QString::number(foreign->code()));
    }
    return own;
}

std::optional<QString> ParveloChainableError::chainedFailureReason() const
{
    return joinedReasons(failureReason(), underlyingError() ? underlyingError()->reason() : std::nullopt);
}

Error ParveloChainableError::rootError() const
{
    if (!underlyingError()) {
        // Built without a root on purpose: errorInfo() calls this method, so calling it here would
        // recurse without end.
        return Error(infoWithoutRoot());
    }
    const ParveloChainableError* next = nextLink();
    // Recursion stops one link early. If the next link has nothing below it, the stored error
    // itself is the root, rather than the plain copy that its own rootError() would make.
    return next && next->underlyingError() ? next->rootError() : *underlyingError();
}

ErrorInfo ParveloChainableError::errorInfo() const
{
    ErrorInfo info = infoWithoutRoot();
    info.underlying = rootError();
    return info;
}

const ParveloChainableError* ParveloChainableError::nextLink() const
{
    return underlyingError() ? underlyingError()->as<ParveloChainableError>() : nullptr;
}

ErrorInfo ParveloChainableError::infoWithoutRoot() const
{
    return {
        .domain = chainCode(),
        .code = chainErrorCode,
        .reason = chainedFailureReason(),
        .userInfo = {{helpAnchorKey, chainDescription()}},
    };
}

} // namespace parvelo
