/*
 * Walks a parsed document for the decoders and remembers the first thing that goes wrong. A reader
 * holds a pointer to its value, null if that is absent, and the value's path; readers made by
 * `member`, `elements` and `members` share its state, so an error found deep down shows at the
 * root. Decoding goes on with empty values after a failure, so `error()` has to be asked before
 * the result is used. A trial keeps its errors to itself but shares the recorded look-ups, which
 * `unreadMembers` compares with the document.
 */
#include "platform/core/json/JsonReader.h"

#include "platform/core/Url.h"

namespace parvelo {

namespace {

// Names the kind and never the value, since error messages must not quote the document.
QString describe(Json::Kind kind)
{
    switch (kind) {
    case Json::Kind::null: return QStringLiteral("null");
    case Json::Kind::boolean: return QStringLiteral("a boolean");
    case Json::Kind::number: return QStringLiteral("a number");
    case Json::Kind::string: return QStringLiteral("a string");
    case Json::Kind::array: return QStringLiteral("an array");
    case Json::Kind::object: return QStringLiteral("an object");
    }
    std::unreachable();
}

/// `value` is what the reader's JSON gives when it is taken to be of that kind.
template <class T>
T checked(JsonReader& reader, Json::Kind kind, std::optional<T> value)
{
    // `expect` reports an absent value or a wrong kind itself. This adds an error only where the
    // kind is right and the conversion still gave nothing, such as 5.5 read as an integer.
    if (reader.expect(kind) && !value) {
        reader.fail(QStringLiteral("The value does not fit its type."));
    }
    return std::move(value).value_or(T{});
}

/// How readers name their members and elements, and so how recorded look-ups are matched against a document.
QString memberPath(const QString& path, const QString& key)
{
    return path.isEmpty() ? key : path + u'.' + key;
}

QString elementPath(const QString& path, qsizetype index)
{
    return path + u'[' + QString::number(index) + u']';
}

void collectRepeated(const Json& json, const QString& path, QStringList& repeated)
{
    if (const Json::Object* object = json.asObject()) {
        for (const QString& key : object->repeatedKeys()) {
            repeated.append(memberPath(path, key));
        }
        // Only the first of repeated members is ever read.
        for (const auto& [key, value] : *object) {
            // `find` returns the first member with the key, so equal addresses mean that this is
            // the first. For {"a":{"b":1,"b":2},"a":{}} the result is "a", "a.b", and the second
            // "a" is not entered.
            if (object->find(key) == &value) {
                collectRepeated(value, memberPath(path, key), repeated);
            }
        }
    } else if (const Json::Array* array = json.asArray()) {
        for (qsizetype index = 0; index < std::ssize(*array); ++index) {
            collectRepeated((*array)[index], elementPath(path, index), repeated);
        }
    }
}

} // namespace

JsonReader::JsonReader(const Json& json)
    : m_json(&json)
    , m_state(std::make_shared<State>())
{
}

// `json` may be null, which stands for an absent value; `expect` and `expectPresent` report it
// once a value is required.
JsonReader::JsonReader(const JsonReader& parent, const Json* json, QString path)
    : m_json(json)
    , m_path(std::move(path))
    , m_state(parent.m_state)
{
}

JsonReader JsonReader::trial(const Json& json, QString path) const
{
    // Made as a root, so it gets a state of its own and a failed attempt leaves this reader's
    // error alone.
    JsonReader reader(json);
    reader.m_path = std::move(path);
    // Shares the set itself, so a member that was tried and refused still counts as looked up.
    reader.m_state->lookUps = m_state->lookUps;
    return reader;
}

JsonReader JsonReader::member(const QString& key)
{
    // The result can be ignored: if this is no object, `find` gives a null pointer, and the error
    // recorded here stays ahead of the missing key that would follow. That is why this check comes
    // first.
    expect(Json::Kind::object);
    noteLookUp(key);
    return {*this, json().find(key), pathTo(key)};
}

std::vector<JsonReader> JsonReader::elements()
{
    std::vector<JsonReader> readers;
    if (expect(Json::Kind::array)) {
        for (const Json& element : *json().asArray()) {
            // The number of readers so far is the index of the element being added.
            readers.push_back({*this, &element, elementPath(m_path, std::ssize(readers))});
        }
    }
    return readers;
}

std::vector<std::pair<QString, JsonReader>> JsonReader::members()
{
    std::vector<std::pair<QString, JsonReader>> readers;
    if (expect(Json::Kind::object)) {
        for (const auto& [key, value] : *json().asObject()) {
            // Each member is handed out, so each counts as looked up. A repeated key gets a reader
            // every time it stands, and the map decoder's `emplace` keeps the first.
            noteLookUp(key);
            readers.emplace_back(key, JsonReader(*this, &value, pathTo(key)));
        }
    }
    return readers;
}

bool JsonReader::contains(const QString& key) const
{
    // Asking whether a member exists is enough to keep it out of `unreadMembers`.
    noteLookUp(key);
    return json().find(key) != nullptr;
}

// An absent value reads as null here, which is how the decoder of optionals treats both alike.
// Only `expect` and `expectPresent` tell them apart.
const Json& JsonReader::json() const
{
    static const Json absent;
    return m_json ? *m_json : absent;
}

bool JsonReader::expect(Json::Kind kind)
{
    // Has to come first, because the lines below dereference `m_json`.
    if (!expectPresent()) {
        return false;
    }
    if (m_json->kind() == kind) {
        return true;
    }
    fail(QStringLiteral("Expected %1 but found %2.").arg(describe(kind), describe(m_json->kind())),
         m_json->isNull() ? JsonError::Kind::valueNotFound : JsonError::Kind::typeMismatch);
    return false;
}

bool JsonReader::expectPresent()
{
    if (!m_json) {
        fail(QStringLiteral("The key is missing."), JsonError::Kind::keyNotFound);
    }
    return m_json != nullptr;
}

void JsonReader::fail(QString detail, JsonError::Kind kind)
{
    // Only the first error is kept, since later ones may merely follow from it: a missing enum
    // member decodes as an empty text, which then names no known case.
    if (!error()) {
        m_state->firstError = JsonError{.kind = kind, .path = m_path, .detail = std::move(detail)};
    }
}

void JsonReader::recordLookUps()
{
    // A second call keeps what was recorded so far. Readers derived earlier record too, as they
    // share the state, but earlier look-ups are not made up for.
    if (!m_state->lookUps) {
        m_state->lookUps = std::make_shared<std::set<QString>>();
    }
}

QStringList JsonReader::unreadMembers() const
{
    QStringList unread;
    // Without recording the list is empty, which does not mean that everything was read.
    if (m_state->lookUps) {
        collectUnread(json(), m_path, unread);
    }
    return unread;
}

QStringList JsonReader::repeatedMembers() const
{
    QStringList repeated;
    collectRepeated(json(), m_path, repeated);
    return repeated;
}

QString JsonReader::pathTo(const QString& key) const
{
    return memberPath(m_path, key);
}

// Can be const because the set lies behind the shared state; `contains` and `lenient` rely on
// that.
void JsonReader::noteLookUp(const QString& key) const
{
    if (m_state->lookUps) {
        m_state->lookUps->insert(pathTo(key));
    }
}

// With "sso" and "sso.id" looked up in {"sso":{"id":1,"baseURL":2}}, only "sso.baseURL" is listed;
// had "sso" not been looked up, it alone would be. Array elements are not looked up by key, so
// they are always entered. Needs the set to exist.
void JsonReader::collectUnread(const Json& json, const QString& path, QStringList& unread) const
{
    if (const Json::Object* object = json.asObject()) {
        for (const auto& [key, value] : *object) {
            const QString member = memberPath(path, key);
            if (m_state->lookUps->contains(member)) {
                collectUnread(value, member, unread);
            } else {
                unread.append(member);
            }
        }
    } else if (const Json::Array* array = json.asArray()) {
        for (qsizetype index = 0; index < std::ssize(*array); ++index) {
            collectUnread((*array)[index], elementPath(path, index), unread);
        }
    }
}

bool JsonDecoder<bool>::decode(JsonReader& reader)
{
    // An absent value is no special case: `json()` gives null, `asBool` gives nothing, and
    // `checked` reports the missing key.
    return checked(reader, Json::Kind::boolean, reader.json().asBool());
}

std::int64_t JsonDecoder<std::int64_t>::decode(JsonReader& reader)
{
    // The decoder for other integer types reads through this one and then checks its own range.
    return checked(reader, Json::Kind::number, reader.json().asInt64());
}

double JsonDecoder<double>::decode(JsonReader& reader)
{
    return checked(reader, Json::Kind::number, reader.json().asDouble());
}

Decimal JsonDecoder<Decimal>::decode(JsonReader& reader)
{
    return checked(reader, Json::Kind::number, reader.json().asDecimal());
}

QString JsonDecoder<QString>::decode(JsonReader& reader)
{
    return checked(reader, Json::Kind::string, reader.json().asString());
}

QStringList JsonDecoder<QStringList>::decode(JsonReader& reader)
{
    // Goes through the vector decoder, so an element of another kind is reported with its own
    // path, such as "tags[1]".
    const auto texts = reader.value<std::vector<QString>>();
    return QStringList(texts.begin(), texts.end());
}

QUrl JsonDecoder<QUrl>::decode(JsonReader& reader)
{
    // If this is no string, the inner `value` has already recorded that and the second check
    // changes nothing. A string that `parseUrl` refuses is reported by `checked`.
    return checked(reader, Json::Kind::string, parseUrl(reader.value<QString>()));
}

Json JsonDecoder<Json>::decode(JsonReader& reader)
{
    // Null is a valid result here, so only absence fails.
    reader.expectPresent();
    return reader.json();
}

JsonObject JsonDecoder<JsonObject>::decode(JsonReader& reader)
{
    // The dereference relies on `expect` having confirmed an object. The copy keeps repeated keys.
    return reader.expect(Json::Kind::object) ? *reader.json().asObject() : JsonObject();
}

} // namespace parvelo
