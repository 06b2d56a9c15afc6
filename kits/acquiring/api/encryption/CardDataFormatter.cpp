/*
 * Joins card fields as key=value pairs with ";" between them and none at the end.
 */
#include "kits/acquiring/api/encryption/CardDataFormatter.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

#include <QStringList>

namespace parvelo::acquiring {

namespace {

QString field(const QString& key, const QString& value)
{
    return key + u'=' + value;
}

} // namespace

QString CardDataFormatter::formatCardData(const QString& pan, const QString& expDate, const QString& cvv)
{
    // The list's order is the order in the output: number, expiry date, then code.
    const QStringList fields{
        field(APIParameterKey::pan, pan),
        field(APIParameterKey::expDate, expDate),
        field(APIParameterKey::cvv, cvv),
    };
    return fields.join(u';');
}

QString CardDataFormatter::formatCardData(const QString& cardId, const std::optional<QString>& cvv)
{
    const QString idField = field(APIParameterKey::cardId, cardId);
    // The code goes before the card id; without a code the id stands alone, with no separator. An
    // empty code that is present still gets its field.
    return cvv ? field(APIParameterKey::cvv, *cvv) + u';' + idField : idField;
}

} // namespace parvelo::acquiring
