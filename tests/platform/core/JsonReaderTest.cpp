#include "platform/core/json/JsonReader.h"

#include <gmock/gmock.h>

namespace parvelo {
namespace {

enum class Status { paid, refused };

WireNames<Status> wireNames(Status)
{
    return {{Status::paid, "PAID"}, {Status::refused, "REFUSED"}};
}

struct Item {
    Decimal price;
    std::optional<int> count;

    static Item fromJson(JsonReader& reader)
    {
        return {
            .price = reader.required<Decimal>("price"),
            .count = reader.optional<int>("count"),
        };
    }

    Json toJson() const { return Json::Object{{"price", price}, {"count", count}}; }
};

struct Order {
    std::int64_t id = 0;
    std::optional<Status> status;
    std::optional<std::vector<Item>> items;
    std::optional<QUrl> link;
    std::optional<Item> gift;

    static Order fromJson(JsonReader& reader)
    {
        return {
            .id = reader.required<std::int64_t>("id"),
            .status = reader.optional<Status>("status"),
            .items = reader.optional<std::vector<Item>>("items"),
            .link = reader.lenient<QUrl>("link"),
            .gift = reader.lenient<Item>("gift"),
        };
    }
};

TEST(JsonReader, ReadsNestedRecordsExactly)
{
    const auto order = decodeJson<Order>(QByteArray(
        R"({"id":9007199254740993,"status":"REFUSED","link":"not a url","items":[{"price":19.99,"count":2.0},{"price":1,"count":null}]})"));
    ASSERT_TRUE(order);
    EXPECT_EQ(order->id, 9007199254740993);
    EXPECT_EQ(Json(order->status), Json("REFUSED"));
    EXPECT_EQ(Json(order->items).serialize(), R"([{"price":19.99,"count":2},{"price":1,"count":null}])");
    EXPECT_EQ(order->link, std::nullopt);
}

TEST(JsonReader, NamesTheFirstFailureAndItsPath)
{
    using enum JsonError::Kind;
    const std::tuple<QByteArray, JsonError::Kind, QString> cases[] = {
        {"[]", typeMismatch, ""},
        {"{}", keyNotFound, "id"},
        {R"({"id":null,"status":1})", valueNotFound, "id"},
        {R"({"id":"1"})", typeMismatch, "id"},
        {R"({"id":true})", typeMismatch, "id"},
        {R"({"id":1.5})", dataCorrupted, "id"},
        {R"({"id":9223372036854775808})", dataCorrupted, "id"},
        {R"({"id":1,"status":"paid"})", dataCorrupted, "status"},
        {R"({"id":1,"items":[{"price":1},{}]})", keyNotFound, "items[1].price"},
        {R"({"id":1,"items":[{"price":1,"count":2147483648}]})", dataCorrupted, "items[0].count"},
    };
    for (const auto& [text, kind, path] : cases) {
        SCOPED_TRACE(text.toStdString());
        const auto order = decodeJson<Order>(text);
        ASSERT_FALSE(order);
        EXPECT_EQ(order.error().kind, kind);
        EXPECT_EQ(order.error().path, path);
    }
}

TEST(JsonReader, NamesTheMembersThatNoDecoderAskedFor)
{
    const Json json = Json::parse(R"({"id": 1, "Status": "PAID", "link": "x", "extra": {"deep": 1},
        "items": [{"price": 1, "cost": 2}, {"price": 3}], "gift": {"price": 0, "wrapping": true}})")
                          .value();
    JsonReader reader(json);
    EXPECT_EQ(reader.unreadMembers(), QStringList()) << "Nothing is recorded unless asked for.";
    reader.recordLookUps();
    (void)reader.value<Order>();

    EXPECT_FALSE(reader.error());
    EXPECT_EQ(reader.unreadMembers(), (QStringList{"Status", "extra", "items[0].cost", "gift.wrapping"}));
}

TEST(JsonReader, NamesEachRepeatedKeyOnceWhereverItIs)
{
    const Json json = Json::parse(R"({"id": 1, "id": 2, "id": 3, "items": [{"price": 1}, {"price": 2, "price": 3}],
        "gift": {"wrapping": {"a": 1, "a": 1}}, "gift": {"price": 1, "price": 2}})")
                          .value();
    EXPECT_EQ(JsonReader(json).repeatedMembers(), (QStringList{"id", "gift", "items[1].price", "gift.wrapping.a"}));
    EXPECT_EQ(JsonReader(json).member("items").repeatedMembers(), QStringList{"items[1].price"});
}

TEST(JsonReader, ReadsMapsWithTheFirstOfRepeatedKeys)
{
    using Lists = std::map<QString, QStringList>;
    EXPECT_EQ(decodeJson<Lists>(QByteArray(R"({"a":["x"],"a":[]})")).value(), (Lists{{"a", {"x"}}}));
    EXPECT_EQ(decodeJson<Lists>(QByteArray(R"({"a":[1]})")).error().path, "a[0]");
}

} // namespace
} // namespace parvelo
