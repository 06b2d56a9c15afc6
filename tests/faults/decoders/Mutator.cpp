/*
 * Makes damaged bodies in two ways: random edits of bytes, which may break the syntax, and the
 * exchange of one value at a time in a parsed document, which keeps it well-formed. For the
 * second, a recursive walk carries along the text before and after the current value, so a mutant
 * is those two with a hostile text between them. Both ways draw from one engine in a fixed order;
 * an added, removed or moved draw changes the mutants that a seed gives.
 */
#include "tests/faults/decoders/Mutator.h"

#include <QByteArrayList>
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace parvelo::test {

namespace {

constexpr int byteMutantsCount = 60;
/// A document with fewer combinations of a place and a hostile value gets all of them.
constexpr qsizetype valueMutantsLimit = 250;
// The most bytes that one erase or repeat may touch.
constexpr int longestEdit = 16;
constexpr int bitsPerByte = 8;
constexpr int excessiveDepth = 5000;
constexpr int excessiveLength = 2000;

// `count` must stay last, since it is the limit for the random choice: an edit listed behind it
// would never be drawn. A new edit also needs its own case in withDamagedBytes(), or it would
// insert a fragment.
enum class Edit { flipBit, truncate, erase, repeat, insertFragment, count };

// The zero byte needs the constructor with a count, because a QByteArray made from the literal
// "\0" would be empty. The next three are broken text: a byte that UTF-8 never uses, the
// unfinished start of a four-byte character, and the escape of half a surrogate pair.
const QByteArrayList fragments{
    QByteArray(1, '\0'),
    "\xff",
    "\xf0\x9f",
    "\\ud800",
    "\"",
    "\\",
    "{",
    "]",
    ",",
    ".",
    "=",
    "%",
    "-",
    "\r\n",
    "e999",
    "99999999999999999999",
};

// These replace values of their own kind as well. A member that is already true thus yields a
// mutant with unchanged content, which a decoder rightly accepts.
const QByteArrayList otherKinds{"null", "true", "[]", "{}", "[null]", "0", R"("")"};

// Several of these sit at or just past the edge of a type: 2147483648 is one more than a signed
// 32-bit integer holds, 9223372036854775808 one more than a signed 64-bit one, and 1e-400 is too
// small for a double.
const QByteArrayList hostileNumbers{
    "-1",    "-0.005", "2147483648", "9223372036854775807", "-9223372036854775808", "9223372036854775808",
    "1e308", "-1e308", "1e-400",     "1e-99999999999",
};

// The entries are JSON text, so they carry their own quotes. Some are numbers in disguise, such as
// 1e399, which exceeds a double; others are impossible dates, placeholders, paths or broken
// addresses.
const QByteArrayList hostileTexts{
    R"("-1")",
    R"("1e399")",
    R"("1e2147483647")",
    R"("-9223372036854775808")",
    R"("NaN")",
    R"("٣")",
    R"("0000-00-00")",
    R"("9999-12-31")",
    R"("#")",
    R"("%1 %@ %{a} \u0000")",
    R"("../..")",
    R"("https://[")",
    '"' + QByteArray(excessiveLength, '9') + '"',
};

QByteArrayList replacementsFor(const Json& value)
{
    switch (value.kind()) {
    case Json::Kind::number: return otherKinds + hostileNumbers;
    case Json::Kind::string: return otherKinds + hostileTexts;
    default: return otherKinds;
    }
}

/// A document's text around one of its values.
struct Place {
    // `before`, the JSON text of a value and `after`, joined in this order, make a complete
    // document.
    QByteArray before;
    QByteArray after;
};

using PlaceVisitor = std::function<void(const Place&, const Json& value)>;

// Declared ahead because the walk is mutually recursive: members and elements lead back here.
void visitPlaces(const Json& value, const Place& place, const PlaceVisitor& visit);

void visitMembers(const Json::Object& object, const Place& place, const PlaceVisitor& visit)
{
    // The visited member is moved to the end, which spares finding its place in the text. For `a`
    // in {"a":1,"b":2} the others serialize to {"b":2}; without the last brace and with a comma
    // and the key, the opening is {"b":2,"a": and the closing is a brace. A sole member gets no
    // comma.
    for (const auto& [key, member] : object) {
        const Json::Object others = Json::Object(object).remove(key);
        const QByteArray opening = Json(others).serialize().chopped(1) + (others.empty() ? "" : ",");
        visitPlaces(member, {place.before + opening + Json(key).serialize() + ':', '}' + place.after}, visit);
    }
}

/// The first element of a list stands for all of them.
void visitFirstElement(const Json::Array& array, const Place& place, const PlaceVisitor& visit)
{
    // The array must not be empty, which visitPlaces() checks before the call. For [1,2,3] the
    // rest serializes to [2,3], and dropping its first bracket gives the closing `,2,3]`; for [1]
    // the closing is just `]`.
    const Json::Array others(std::next(array.begin()), array.end());
    const QByteArray closing = (others.empty() ? "" : ",") + Json(others).serialize().sliced(1);
    visitPlaces(array.front(), {place.before + '[', closing + place.after}, visit);
}

void visitPlaces(const Json& value, const Place& place, const PlaceVisitor& visit)
{
    // The value itself comes before its contents, so the document as a whole is replaced too.
    // {"a":1} gives 7 mutants for the object and 17 for the number, 24 in all.
    visit(place, value);
    if (const Json::Object* object = value.asObject())
        visitMembers(*object, place, visit);
    else if (const Json::Array* array = value.asArray(); array && !array->empty())
        visitFirstElement(*array, place, visit);
}

} // namespace

Mutator::Mutator(std::uint32_t seed)
    : m_random(seed)
{
}

std::vector<QByteArray> Mutator::mutants(const QByteArray& body)
{
    // Three mutants need no chance: an empty body, brackets nested 5000 deep to strain recursive
    // parsers, and the body twice over, which puts more data behind a complete document.
    std::vector<QByteArray> mutants{{}, QByteArray(excessiveDepth, '[') + QByteArray(excessiveDepth, ']'), body + body};
    std::generate_n(std::back_inserter(mutants), byteMutantsCount, [&] { return withDamagedBytes(body); });
    // A body that is not JSON, such as a picture, gets just the 3 fixed and 60 byte mutants.
    if (const auto document = Json::parse(body))
        std::ranges::move(withHostileValues(*document), std::back_inserter(mutants));
    return mutants;
}

QByteArray Mutator::withDamagedBytes(QByteArray body)
{
    // The body must not be empty, since below(0) would divide by zero. The position is always that
    // of an existing byte, while a length of 1 to 16 may reach past the end, where remove() and
    // mid() stop by themselves.
    const qsizetype position = below(body.size());
    const qsizetype length = 1 + below(longestEdit);
    switch (static_cast<Edit>(below(std::to_underlying(Edit::count)))) {
    case Edit::flipBit: body[position] = static_cast<char>(body[position] ^ (1 << below(bitsPerByte))); return body;
    case Edit::truncate: return body.first(position);
    case Edit::erase: return body.remove(position, length);
    case Edit::repeat: return body.insert(position, body.mid(position, length));
    default: return body.insert(position, fragments[below(fragments.size())]);
    }
}

std::vector<QByteArray> Mutator::withHostileValues(const Json& document)
{
    std::vector<QByteArray> mutants;
    visitPlaces(document, {}, [&](const Place& place, const Json& value) {
        for (const QByteArray& replacement : replacementsFor(value))
            mutants.push_back(place.before + replacement + place.after);
    });
    // Thins the list out evenly over the whole document instead of cutting off its tail, which
    // would spare the values visited last. Swapping with the last mutant makes each removal cheap,
    // at the price of the order.
    while (std::ssize(mutants) > valueMutantsLimit) {
        std::swap(mutants[below(std::ssize(mutants))], mutants.back());
        mutants.pop_back();
    }
    return mutants;
}

/// The standard distributions differ between libraries; the engine does not.
qsizetype Mutator::below(qsizetype limit)
{
    // `limit` must be positive; the result runs from 0 to limit - 1.
    return static_cast<qsizetype>(m_random() % limit);
}

} // namespace parvelo::test
