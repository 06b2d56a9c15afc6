/*
 * Renders a variant as log text according to its type; lists and maps call back into valueText for
 * their elements, so nested values follow the same rules.
 */
#include "kits/reliability/values/ValueText.h"

#include "kits/reliability/errors/ErrorDescription.h"
#include "kits/reliability/errors/ErrorValue.h"
#include "platform/core/encoding/Utf8.h"
#include "platform/core/text/DoubleText.h"

#include <QStringList>
#include <QVariantMap>

namespace parvelo::reliability {

namespace {

QString listText(const QVariantList& list)
{
    QStringList elements;
    for (const QVariant& element : list) {
        elements.append(valueText(element));
    }
    return '[' + elements.join(", ") + ']';
}

QString mapText(const QVariantMap& map)
{
    QStringList pairs;
    // QVariantMap iterates in key order, and a hash arrives here converted to one, so the pairs
    // come out sorted. An empty map reads "[]", like an empty list.
    for (const auto& [key, value] : map.asKeyValueRange()) {
        pairs.append(key + ": " + valueText(value));
    }
    return '[' + pairs.join(", ") + ']';
}

} // namespace

QString valueText(const QVariant& value)
{
    // Tested before the type, so that an error gets its own description and not the text of a
    // branch below.
    if (const auto error = errorIn(value)) {
        return errorDescription(*error);
    }
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return "nil";
    case QMetaType::Double: return doubleText(value.toDouble());
    // Bytes that do not decode come out as an empty text.
    case QMetaType::QByteArray: return decodeUtf8(value.toByteArray()).value_or(QString());
    case QMetaType::QStringList:
    case QMetaType::QVariantList: return listText(value.toList());
    case QMetaType::QVariantHash:
    case QMetaType::QVariantMap: return mapText(value.toMap());
    // A type with no conversion to text shows its type name.
    default: return value.canConvert<QString>() ? value.toString() : QString::fromUtf8(value.typeName());
    }
}

} // namespace parvelo::reliability
