/*
 * Checks a variant's whole tree before converting it, so that a value with no JSON form yields
 * nothing instead of a partial result.
 */
#include "kits/reliability/values/StrictJson.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace parvelo::reliability {

namespace {

bool isJson(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QString:
    case QMetaType::QStringList: return true;
    case QMetaType::Float:
    case QMetaType::Double: return std::isfinite(value.toDouble());
    // Recurses into the elements, so one bad leaf rejects the whole: [1, [NaN]] fails at the inner
    // list. An empty list passes.
    case QMetaType::QVariantList: return std::ranges::all_of(value.toList(), isJson);
    case QMetaType::QVariantHash:
    case QMetaType::QVariantMap: return std::ranges::all_of(value.toMap().values(), isJson);
    // Types not listed are refused, so a new one has to be admitted here.
    default: return false;
    }
}

} // namespace

std::optional<Json> strictJson(const QVariant& value)
{
    if (!isJson(value)) {
        return std::nullopt;
    }
    return Json::fromVariant(value);
}

} // namespace parvelo::reliability
