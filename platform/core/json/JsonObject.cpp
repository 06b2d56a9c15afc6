/*
 * Keeps an object's members in a vector, which preserves their order and repeated keys but makes
 * finding a key a linear search. `append` adds without looking, while `set` searches first and
 * leaves its key standing once. The forms for temporaries call the plain ones and move the object
 * out.
 */
#include "platform/core/json/Json.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <utility>

namespace parvelo {

JsonObject::JsonObject() = default;

JsonObject::JsonObject(std::initializer_list<JsonMember> members)
    : m_members(members)
{
}

// The pointer leads into the vector, so it holds only until the members next change.
const Json* JsonObject::find(const QString& key) const
{
    const auto found = std::ranges::find(m_members, key, &JsonMember::key);
    return found != m_members.end() ? &found->value : nullptr;
}

bool JsonObject::contains(const QString& key) const
{
    return find(key) != nullptr;
}

// A repeated key is listed as often as it stands.
QStringList JsonObject::keys() const
{
    QStringList keys;
    for (const JsonMember& member : m_members) {
        keys.append(member.key);
    }
    return keys;
}

// Keys in the order a, b, b, a, b give b, a.
QStringList JsonObject::repeatedKeys() const
{
    QSet<QString> seen;
    QStringList repeated;
    for (const JsonMember& member : m_members) {
        if (!seen.contains(member.key)) {
            seen.insert(member.key);
        } else if (!repeated.contains(member.key)) {
            repeated.append(member.key);
        }
    }
    return repeated;
}

bool JsonObject::empty() const
{
    return m_members.empty();
}

std::size_t JsonObject::size() const
{
    return m_members.size();
}

JsonObject::const_iterator JsonObject::begin() const
{
    return m_members.begin();
}

JsonObject::const_iterator JsonObject::end() const
{
    return m_members.end();
}

JsonObject JsonObject::sortedByKey() const
{
    // Sorts references, so that each member is copied just once, in the `assign` below. The sort
    // is stable, so the first of repeated keys stays first and `find` gives the same member as
    // before.
    std::vector<std::reference_wrapper<const JsonMember>> order(m_members.begin(), m_members.end());
    std::ranges::stable_sort(order, {}, &JsonMember::key);
    JsonObject sorted;
    sorted.m_members.assign(order.begin(), order.end());
    return sorted;
}

JsonObject& JsonObject::set(const QString& key, Json value) &
{
    const auto found = std::ranges::find(m_members, key, &JsonMember::key);
    if (found == m_members.end()) {
        return append(key, std::move(value));
    }
    found->value = std::move(value);
    // The replaced member keeps its place and later repeats go: a=1, b=2, a=3 with a set to 4
    // becomes a=4, b=2. It compares with `found->key`, which stays put, because `key` may refer to
    // a member that is moved during the removal.
    const auto repeats = std::ranges::remove(found + 1, m_members.end(), found->key, &JsonMember::key);
    m_members.erase(repeats.begin(), repeats.end());
    return *this;
}

// Of repeated keys in `other` the last value stays, as each `set` replaces the one before.
JsonObject& JsonObject::setAll(const JsonObject& other) &
{
    for (const JsonMember& member : other) {
        set(member.key, member.value);
    }
    return *this;
}

JsonObject& JsonObject::append(QString key, Json value) &
{
    m_members.push_back({std::move(key), std::move(value)});
    return *this;
}

JsonObject& JsonObject::remove(const QString& key) &
{
    // Captures a copy of the key, since the caller's reference may point into a member that is
    // being erased.
    std::erase_if(m_members, [key](const JsonMember& member) { return member.key == key; });
    return *this;
}

JsonObject JsonObject::set(const QString& key, Json value) &&
{
    // `*this` is an lvalue in here, so this calls the `&` form and does not recurse. The same
    // holds for the three below.
    return std::move(set(key, std::move(value)));
}

JsonObject JsonObject::setAll(const JsonObject& other) &&
{
    return std::move(setAll(other));
}

JsonObject JsonObject::append(QString key, Json value) &&
{
    return std::move(append(std::move(key), std::move(value)));
}

JsonObject JsonObject::remove(const QString& key) &&
{
    return std::move(remove(key));
}

bool JsonObject::operator==(const JsonObject& other) const
{
    const auto isSame = [](const JsonMember& left, const JsonMember& right) {
        return left.key == right.key && left.value == right.value;
    };
    // Comparing sizes first avoids needless sorting. Repeated keys keep their relative order, so
    // {"a":1,"a":2} does not equal {"a":2,"a":1}.
    return size() == other.size() && std::ranges::equal(sortedByKey(), other.sortedByKey(), isSame);
}

} // namespace parvelo
