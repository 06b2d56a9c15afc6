#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "platform/core/WireName.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace parvelo {

/// How a type is read: `static T decode(JsonReader&)`. Records need no specialisation, only a
/// `static T fromJson(JsonReader&)`. Ready-made: bool, integers, double, `Decimal`, `QString`,
/// `QUrl`, `Json`, `Json::Object`, enums with `wireNames`, optionals, vectors, `QStringList` and
/// string-keyed maps.
template <class T>
struct JsonDecoder;

/// Reads one value of a document strictly, without exceptions. After a failure it hands out empty
/// values and remembers the first error, which `decodeJson` returns in place of the result.
///
///     Order Order::fromJson(JsonReader& reader) {
///         return {
///             .id = reader.required<QString>("id"),
///             .items = reader.required<std::vector<Item>>("items"),
///             .comment = reader.optional<QString>("comment"),
///         };
///     }
///
///     Result<Order, JsonError> order = decodeJson<Order>(bytes);
class JsonReader {
public:
    /// `json` must outlive the reader and those derived from it.
    explicit JsonReader(const Json& json);
    explicit JsonReader(Json&&) = delete;

    /// Fails if the member is absent, null or not a `T`.
    template <class T>
    [[nodiscard]] T required(const QString& key)
    {
        return member(key).value<T>();
    }

    /// Nothing if the member is absent or null; fails if it is there and not a `T`.
    template <class T>
    [[nodiscard]] std::optional<T> optional(const QString& key)
    {
        return member(key).value<std::optional<T>>();
    }

    /// Nothing if the member cannot be read as a `T`, for whatever reason; never fails.
    template <class T>
    [[nodiscard]] std::optional<T> lenient(const QString& key) const
    {
        noteLookUp(key);
        return trial(json()[key], pathTo(key)).attempt<T>();
    }

    /// This value itself as a `T`.
    template <class T>
    [[nodiscard]] T value()
    {
        return JsonDecoder<T>::decode(*this);
    }

    /// This value as a `T` if it is one; never fails.
    template <class T>
    [[nodiscard]] std::optional<T> attempt() const
    {
        JsonReader attempted = trial(json(), m_path);
        T decoded = attempted.value<T>();
        return attempted.error() ? std::nullopt : std::optional<T>(std::move(decoded));
    }

    /// A reader of a member that reports its errors here. Fails if this is no object; an absent
    /// member fails only when a value is required of it.
    [[nodiscard]] JsonReader member(const QString& key);
    /// Readers of an array's elements; fails if this is no array.
    [[nodiscard]] std::vector<JsonReader> elements();
    /// Readers of an object's members; fails if this is no object.
    [[nodiscard]] std::vector<std::pair<QString, JsonReader>> members();

    /// True also for a member that is null.
    [[nodiscard]] bool contains(const QString& key) const;
    /// The raw value; null when absent.
    [[nodiscard]] const Json& json() const;

    /// Fails unless the value is of that kind, telling absent, null and another kind apart.
    bool expect(Json::Kind kind);
    /// Fails unless the value is there, be it null.
    bool expectPresent();
    /// Refuses this value for a reason of the caller's own.
    void fail(QString detail, JsonError::Kind kind = JsonError::Kind::dataCorrupted);

    [[nodiscard]] const std::optional<JsonError>& error() const { return m_state->firstError; }

    /// From now on this reader and those derived from it remember the members they look up, for `unreadMembers`.
    void recordLookUps();
    /// The paths of the members that no decoder asked for, such as "analytic" or "sso.baseURL", in the objects that
    /// were read after `recordLookUps`. A member that was not asked for is not looked into.
    [[nodiscard]] QStringList unreadMembers() const;
    /// The paths of the keys that an object of this value gives more than once, such as "backend.baseUrl", each once,
    /// an object's own before those inside its members. A look-up finds the first of them.
    [[nodiscard]] QStringList repeatedMembers() const;

private:
    struct State {
        std::optional<JsonError> firstError;
        /// Paths of the members looked up, while they are recorded; shared with trials.
        std::shared_ptr<std::set<QString>> lookUps;
    };

    JsonReader(const JsonReader& parent, const Json* json, QString path);
    /// A reader at `path` whose errors are its own, and whose look-ups are recorded here.
    [[nodiscard]] JsonReader trial(const Json& json, QString path) const;

    [[nodiscard]] QString pathTo(const QString& key) const;
    void noteLookUp(const QString& key) const;
    void collectUnread(const Json& json, const QString& path, QStringList& unread) const;

    const Json* m_json;
    QString m_path;
    std::shared_ptr<State> m_state;
};

template <class T>
[[nodiscard]] Result<T, JsonError> decodeJson(const Json& json)
{
    JsonReader reader(json);
    T decoded = reader.value<T>();
    if (reader.error()) {
        return std::unexpected(*reader.error());
    }
    return Result<T, JsonError>(std::in_place, std::move(decoded));
}

template <class T>
[[nodiscard]] Result<T, JsonError> decodeJson(const QByteArray& bytes)
{
    const auto json = Json::parse(bytes);
    if (!json) {
        return std::unexpected(json.error());
    }
    return decodeJson<T>(*json);
}

template <class T>
requires requires(JsonReader& reader)
{
    T::fromJson(reader);
}
struct JsonDecoder<T> {
    static T decode(JsonReader& reader) { return T::fromJson(reader); }
};

template <>
struct JsonDecoder<bool> {
    static bool decode(JsonReader& reader);
};

template <>
struct JsonDecoder<std::int64_t> {
    static std::int64_t decode(JsonReader& reader);
};

template <>
struct JsonDecoder<double> {
    static double decode(JsonReader& reader);
};

template <>
struct JsonDecoder<Decimal> {
    static Decimal decode(JsonReader& reader);
};

template <>
struct JsonDecoder<QString> {
    static QString decode(JsonReader& reader);
};

template <>
struct JsonDecoder<QStringList> {
    static QStringList decode(JsonReader& reader);
};

template <>
struct JsonDecoder<QUrl> {
    static QUrl decode(JsonReader& reader);
};

template <>
struct JsonDecoder<Json> {
    static Json decode(JsonReader& reader);
};

template <>
struct JsonDecoder<JsonObject> {
    static JsonObject decode(JsonReader& reader);
};

template <std::integral Integer>
struct JsonDecoder<Integer> {
    static Integer decode(JsonReader& reader)
    {
        const auto number = reader.value<std::int64_t>();
        if (!std::in_range<Integer>(number)) {
            reader.fail("The number is out of range.");
            return 0;
        }
        return static_cast<Integer>(number);
    }
};

template <WireEnum Enum>
struct JsonDecoder<Enum> {
    static Enum decode(JsonReader& reader)
    {
        const auto known = fromWireName<Enum>(reader.value<QString>());
        if (!known) {
            reader.fail("The text names no known case.");
        }
        return known.value_or(Enum{});
    }
};

template <class T>
struct JsonDecoder<std::optional<T>> {
    static std::optional<T> decode(JsonReader& reader)
    {
        if (reader.json().isNull()) {
            return std::nullopt;
        }
        return reader.value<T>();
    }
};

template <class T>
struct JsonDecoder<std::vector<T>> {
    static std::vector<T> decode(JsonReader& reader)
    {
        std::vector<T> values;
        for (JsonReader& element : reader.elements()) {
            values.push_back(element.value<T>());
        }
        return values;
    }
};

template <class T>
struct JsonDecoder<std::map<QString, T>> {
    static std::map<QString, T> decode(JsonReader& reader)
    {
        std::map<QString, T> values;
        for (std::pair<QString, JsonReader>& member : reader.members()) {
            values.emplace(member.first, member.second.value<T>());
        }
        return values;
    }
};

} // namespace parvelo
