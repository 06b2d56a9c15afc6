/*
 * Looks up parts of a recorded request. Query and form values go through one decoder, and a
 * missing name gives nullopt, which differs from a name with an empty value.
 */
#include "tests/support/RecordedRequest.h"

#include <QJsonDocument>
#include <QUrlQuery>

namespace parvelo::test {
namespace {

std::optional<QString> decodedValue(QString encoded, const QString& name)
{
    // QUrlQuery does not read a plus as a space, as form encoding does. Encoded pluses are
    // unaffected: "a+b%2Bc" becomes "a b+c".
    const QUrlQuery items(encoded.replace('+', "%20"));
    if (!items.hasQueryItem(name))
        return std::nullopt;
    return items.queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace

std::optional<QString> RecordedRequest::header(const QString& name) const
{
    // With repeated headers the first one wins.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

QJsonObject RecordedRequest::json() const
{
    // A body that is not a JSON object gives an empty object.
    return QJsonDocument::fromJson(body).object();
}

std::optional<QString> RecordedRequest::queryValue(const QString& name) const
{
    return decodedValue(query, name);
}

std::optional<QString> RecordedRequest::formValue(const QString& name) const
{
    return decodedValue(QString::fromUtf8(body), name);
}

} // namespace parvelo::test
