/*
 * Keeps fields in a plain list, so that order and repeated names survive, and searches it from end
 * to end. Removing, testing and reading share one predicate, which alone decides when two names
 * are equal.
 */
#include "platform/net/HttpHeaders.h"

#include <algorithm>

namespace parvelo::net {

namespace {

auto named(const QString& name)
{
    // The name is captured by value, so the predicate does not depend on the caller's string.
    return [name](const HttpHeaders::Field& field) { return field.name.compare(name, Qt::CaseInsensitive) == 0; };
}

} // namespace

HttpHeaders::HttpHeaders(std::initializer_list<Field> fields)
    : m_fields(fields)
{
}

void HttpHeaders::add(const QString& name, const QString& value)
{
    m_fields.push_back({name, value});
}

void HttpHeaders::set(const QString& name, const QString& value)
{
    // The new field goes to the end: setting A in A, B, A leaves B, A.
    remove(name);
    add(name, value);
}

void HttpHeaders::remove(const QString& name)
{
    std::erase_if(m_fields, named(name));
}

bool HttpHeaders::contains(const QString& name) const
{
    return std::ranges::any_of(m_fields, named(name));
}

std::optional<QString> HttpHeaders::value(const QString& name) const
{
    const QStringList found = values(name);
    // None means that there is no such field; a field with an empty value gives an empty string.
    if (found.isEmpty())
        return std::nullopt;
    return found.join(", ");
}

QStringList HttpHeaders::values(const QString& name) const
{
    const auto isWanted = named(name);
    QStringList found;
    for (const Field& field : m_fields) {
        if (isWanted(field))
            found.append(field.value);
    }
    return found;
}

} // namespace parvelo::net
