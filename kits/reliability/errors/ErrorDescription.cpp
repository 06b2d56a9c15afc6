/*
 * Gathers what an error knows into one map and prints it on a single line. An error that holds a
 * link is handed to the link's own `description`, which returns here with a plain error for the
 * whole chain, so both kinds share one format.
 */
#include "kits/reliability/errors/ErrorDescription.h"

#include "kits/reliability/errors/ChainableError.h"
#include "kits/reliability/errors/ErrorKeys.h"
#include "kits/reliability/errors/ErrorValue.h"
#include "kits/reliability/values/ValueText.h"

#include <QStringList>

namespace parvelo::reliability {

QVariantMap fullUserInfo(const Error& error)
{
    QVariantMap userInfo;
    if (const QString& text = error.info().localizedDescription; !text.isEmpty()) {
        userInfo.insert(localizedDescriptionKey, text);
    }
    if (error.reason()) {
        userInfo.insert(localizedFailureReasonKey, *error.reason());
    }
    if (error.underlying()) {
        userInfo.insert(underlyingErrorKey, errorValue(*error.underlying()));
    }
    // Inserted last, so the error's own entries replace those derived above under the same key.
    userInfo.insert(error.userInfo());
    return userInfo;
}

QString errorDescription(const Error& error)
{
    if (const auto* chained = error.as<ChainableError>()) {
        return chained->description();
    }
    const QVariantMap userInfo = fullUserInfo(error);
    QStringList pairs;
    for (const auto& [key, value] : userInfo.asKeyValueRange()) {
        pairs.append(key + '=' + valueText(value));
    }
    // The `arg` overload with several strings fills all places in one pass, so a "%1" inside a
    // value stays as it is.
    return QStringLiteral("Error Domain=%1 Code=%2 \"%3\" UserInfo={%4}")
        .arg(error.domain(), QString::number(error.code()), error.localizedDescription(), pairs.join(", "));
}

} // namespace parvelo::reliability
