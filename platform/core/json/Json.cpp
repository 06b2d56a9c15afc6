/*
 * Converts JSON values to and from Qt variants, reads them without coercion, and merges and
 * compares them. A number is kept as text, and the numeric accessors parse that text on each call.
 * The conversions recurse through the list and map helpers, which call back into `fromVariant` and
 * `toVariant`. A look-up with `operator[]` that misses returns one shared null, so look-ups can be
 * chained.
 */
#include "platform/core/json/Json.h"

#include "platform/core/json/JsonWriter.h"

#include <utility>

namespace parvelo {

namespace {

// Static, so that `operator[]` can return a reference that outlives the call.
const Json& nullJson()
{
    static const Json null;
    return null;
}

template <class T, class Variant>
std::optional<T> alternative(const Variant& variant)
{
    const T* value = std::get_if<T>(&variant);
    return value ? std::optional(*value) : std::nullopt;
}

// A `QVariantMap` holds each key once and sorted, so `append` can skip the search that `set`
// makes.
Json::Object objectFrom(const QVariantMap& map)
{
    Json::Object object;
    for (const auto& [key, value] : map.asKeyValueRange()) {
        object.append(key, Json::fromVariant(value));
    }
    return object;
}

Json::Array arrayFrom(const QVariantList& list)
{
    Json::Array array;
    for (const QVariant& element : list) {
        array.push_back(Json::fromVariant(element));
    }
    return array;
}

QVariantMap mapFrom(const Json::Object& object)
{
    QVariantMap map;
    for (const auto& [key, value] : object) {
        // The first of repeated keys wins, as it does in `find`: {"a":1,"a":2} gives a = 1. A bare
        // `insert` would leave the 2.
        if (!map.contains(key)) {
            map.insert(key, value.toVariant());
        }
    }
    return map;
}

QVariantList listFrom(const Json::Array& array)
{
    QVariantList list;
    for (const Json& element : array) {
        list.append(element.toVariant());
    }
    return list;
}

} // namespace

Json::Json(double value)
{
    // The value starts as null and stays null when `fromDouble` gives nothing.
    if (const auto exact = Decimal::fromDouble(value)) {
        m_value = Number{exact->toString()};
    }
}

Json Json::fromVariant(const QVariant& value)
{
    // Goes by the stored type, because a `QVariant` converts freely: the text "5" could become an
    // integer but has to stay a string.
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong: return value.toLongLong();
    // Kept apart from the signed types, since the upper half of the unsigned 64-bit range does not
    // fit a signed integer.
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong: return value.toULongLong();
    case QMetaType::Float:
    case QMetaType::Double: return value.toDouble();
    case QMetaType::QStringList:
    case QMetaType::QVariantList: return arrayFrom(value.toList());
    case QMetaType::QVariantHash:
    case QMetaType::QVariantMap: return objectFrom(value.toMap());
    // `QString` itself lands here, as do types with a text form, such as dates. A variant without
    // a value, or of a type that has no text form, becomes null.
    default: return !value.isNull() && value.canConvert<QString>() ? Json(value.toString()) : Json();
    }
}

QByteArray Json::serialize(JsonFormat format) const
{
    return JsonWriter::write(*this, format);
}

QVariant Json::toVariant() const
{
    switch (kind()) {
    case Kind::null: return QVariant::fromValue(nullptr);
    case Kind::boolean: return *asBool();
    case Kind::number: {
        // Whole numbers are tried first because a double would round large ones: 9007199254740993
        // would become 9007199254740992. The double is there to dereference, since the kind is
        // known to be a number.
        const auto whole = asInt64();
        return whole ? QVariant(qlonglong{*whole}) : QVariant(*asDouble());
    }
    case Kind::string: return *asString();
    case Kind::array: return listFrom(*asArray());
    case Kind::object: return mapFrom(*asObject());
    }
    // All six kinds return above. A new kind needs its own case, or control would run into
    // undefined behaviour.
    std::unreachable();
}

std::optional<bool> Json::asBool() const
{
    return alternative<bool>(m_value);
}

std::optional<QString> Json::asString() const
{
    return alternative<QString>(m_value);
}

std::optional<std::int64_t> Json::asInt64() const
{
    // Goes through `Decimal` because `QString::toLongLong` would refuse "5.0".
    const auto number = asDecimal();
    return number ? number->toInt64() : std::nullopt;
}

std::optional<double> Json::asDouble() const
{
    const auto text = numberText();
    return text ? std::optional(text->toDouble()) : std::nullopt;
}

std::optional<Decimal> Json::asDecimal() const
{
    const auto text = numberText();
    return text ? Decimal::parse(*text) : std::nullopt;
}

std::optional<QString> Json::numberText() const
{
    const auto number = alternative<Number>(m_value);
    return number ? std::optional(number->text) : std::nullopt;
}

const Json* Json::find(const QString& key) const
{
    const Object* object = asObject();
    return object ? object->find(key) : nullptr;
}

const Json& Json::operator[](const QString& key) const
{
    const Json* member = find(key);
    return member ? *member : nullJson();
}

const Json& Json::operator[](std::size_t index) const
{
    const Array* array = asArray();
    return array && index < array->size() ? (*array)[index] : nullJson();
}

Json Json::merged(const Json& other) const
{
    if (asObject() && other.asObject()) {
        Object members = *asObject();
        for (const auto& [key, value] : *other.asObject()) {
            // A key that is new here reads as null, and null merged with a value gives that value,
            // so new members are taken over unchanged. {"a":{"x":1}} merged with {"a":{"y":2}}
            // gives {"a":{"x":1,"y":2}}.
            members.set(key, (*this)[key].merged(value));
        }
        return members;
    }
    if (asArray() && other.asArray()) {
        Array elements = *asArray();
        elements.insert(elements.end(), other.asArray()->begin(), other.asArray()->end());
        return elements;
    }
    return other;
}

bool Json::operator==(const Json& other) const
{
    return m_value == other.m_value;
}

bool Json::Number::operator==(const Number& other) const
{
    if (text == other.text) {
        return true;
    }
    const auto value = Decimal::parse(text);
    // Texts that differ can still be equal, such as "1.0" and "1". The check on `value` keeps two
    // texts that both fail to parse from counting as equal because both results are empty.
    return value && value == Decimal::parse(other.text);
}

} // namespace parvelo
