#pragma once

#include "platform/core/Decimal.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace parvelo::fields {

/// How a type converts to and from text. A type with `text()` and a static `fromText` needs no specialisation.
template <class T>
struct TextConversion;

template <class T>
concept HasOwnTextConversion = requires(const T& value, const QString& text)
{
    value.text();
    T::fromText(text);
};

template <HasOwnTextConversion T>
struct TextConversion<T> {
    static QString text(const T& value) { return value.text(); }
    static std::optional<T> fromText(const QString& text) { return T::fromText(text); }
};

template <>
struct TextConversion<QString> {
    static QString text(const QString& value) { return value; }
    static std::optional<QString> fromText(const QString& text) { return text; }
};

/// "dd.MM.yyyy" in GMT. Only a complete, existing date is read, as its midnight.
template <>
struct TextConversion<QDateTime> {
    static QString text(const QDateTime& value);
    static std::optional<QDateTime> fromText(const QString& text);
};

/// A text that is no number reads as 0.
template <>
struct TextConversion<double> {
    static QString text(double value);
    static std::optional<double> fromText(const QString& text);
};

/// Only the decimal converter, which knows the separators, makes a decimal from text.
template <>
struct TextConversion<Decimal> {
    static QString text(const Decimal& value) { return value.toString(); }
    static std::optional<Decimal> fromText(const QString&) { return std::nullopt; }
};

/// A type that a smart field can hold.
template <class T>
concept ITextConvertable = requires(const T& value, const QString& text)
{
    TextConversion<T>::text(value);
    TextConversion<T>::fromText(text);
};

template <ITextConvertable T>
[[nodiscard]] QString textOf(const T& value)
{
    return TextConversion<T>::text(value);
}

template <ITextConvertable T>
[[nodiscard]] std::optional<T> valueFromText(const QString& text)
{
    return TextConversion<T>::fromText(text);
}

/// Whether a field may keep the value; true unless its type has an `isValidValue()` that says otherwise.
template <ITextConvertable T>
[[nodiscard]] bool isValidValue([[maybe_unused]] const T& value)
{
    if constexpr (requires { value.isValidValue(); }) {
        return value.isValidValue();
    } else {
        return true;
    }
}

} // namespace parvelo::fields
