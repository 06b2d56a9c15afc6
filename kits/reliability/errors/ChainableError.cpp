/*
 * Walks a chain of errors from the outermost link inwards and condenses it into descriptions, user
 * information and an `ErrorInfo`. At each step `nextLink` tells whether the underlying error is
 * another link or the foreign error that ends the chain.
 */
#include "kits/reliability/errors/ChainableError.h"

#include "kits/reliability/errors/ErrorDescription.h"
#include "kits/reliability/errors/ErrorKeys.h"
#include "kits/reliability/errors/ErrorValue.h"
#include "platform/core/TypeName.h"

namespace parvelo::reliability {

namespace {

constexpr int describedChainCode = 1;

QString linkDescription(const QString& domain, const QString& code)
{
    return domain + '(' + code + ')';
}

} // namespace

QString ChainableError::errorDomain() const
{
    // `typeid` of the dereferenced object gives its dynamic type, so each subclass gets its own
    // domain without an override.
    return unqualifiedTypeName(typeid(*this));
}

QString ChainableError::ownDescription() const
{
    return linkDescription(errorDomain(), codeDescription());
}

QString ChainableError::chainDescription() const
{
    if (const ChainableError* next = nextLink()) {
        return ownDescription() + " - " + next->chainDescription();
    }
    if (const std::optional<Error>& root = underlyingError()) {
        return ownDescription() + " - " + linkDescription(root->domain(), QString::number(root->code()));
    }
    return ownDescription();
}

std::optional<QString> ChainableError::chainFailureReason() const
{
    // No recursion is needed: `errorInfo` fills a link's reason from this method, so the inner
    // reason is already joined. Reasons A over B over C give "A | B | C", and an empty one leaves
    // no separator behind.
    const QString inner = underlyingError() ? underlyingError()->reason().value_or(QString()) : QString();
    if (inner.isEmpty()) {
        return failureReason();
    }
    const QString outer = failureReason().value_or(QString());
    return outer.isEmpty() ? inner : outer + " | " + inner;
}

std::optional<Error> ChainableError::rootUnderlyingError() const
{
    const ChainableError* next = nextLink();
    return next ? next->rootUnderlyingError() : underlyingError();
}

QVariantMap ChainableError::errorUserInfo() const
{
    QVariantMap userInfo{{helpAnchorKey, chainDescription()}, {localizedDescriptionKey, codeDescription()}};
    if (const auto reason = chainFailureReason()) {
        userInfo.insert(localizedFailureReasonKey, *reason);
    }
    if (const auto root = rootUnderlyingError()) {
        userInfo.insert(underlyingErrorKey, errorValue(*root));
    }
    // Inserted last, because inserting a map overwrites equal keys: a parameter wins over the
    // values made above, and through `errorInfo` it can also change the localized description.
    userInfo.insert(parameters());
    return userInfo;
}

QString ChainableError::description() const
{
    // The info is wrapped as a plain `Error`. If it still held this link, `errorDescription` would
    // call `description` again without end.
    ErrorInfo info = errorInfo();
    info.domain = chainDescription();
    info.code = describedChainCode;
    return errorDescription(Error(info));
}

ErrorInfo ChainableError::errorInfo() const
{
    const QVariantMap userInfo = errorUserInfo();
    return {
        .domain = errorDomain(),
        .code = errorCode(),
        .localizedDescription = userInfo.value(localizedDescriptionKey).toString(),
        .reason = chainFailureReason(),
        .userInfo = userInfo,
        .underlying = rootUnderlyingError(),
    };
}

const ChainableError* ChainableError::nextLink() const
{
    // Null both without an underlying error and for one that is not a link. Otherwise it points
    // into the stored error.
    return underlyingError() ? underlyingError()->as<ChainableError>() : nullptr;
}

} // namespace parvelo::reliability
