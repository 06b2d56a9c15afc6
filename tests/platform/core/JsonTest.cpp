#include "platform/core/json/Json.h"

#include <gmock/gmock.h>

namespace parvelo {
namespace {

Json parsed(const QByteArray& text)
{
    return Json::parse(text).value();
}

TEST(Json, KeepsNumbersOrderAndRepeatedKeysAsWritten)
{
    const QByteArray text = R"({"z":0.1,"a":1000000.01,"z":[1.50,1E+2,18446744073709551616,-7],"я":"\"\\\n\u0001😀"})";
    EXPECT_EQ(parsed(text).serialize(), text);
    EXPECT_EQ(parsed(text)["z"].asDecimal(), Decimal::parse("0.1"));
    EXPECT_EQ(parsed(R"({"a":1,"b":{"a":2},"a":3,"a":4,"c":5})").asObject()->repeatedKeys(), QStringList{"a"});
}

TEST(Json, RefusesMalformedDocumentsWithoutQuotingThem)
{
    const QByteArray cases[] = {
        "",
        R"({"token":"secret)",
        R"({"secret":1,})",
        "[1] 2",
        QByteArray("{}\0x", 4),
        "\"\xFF\"",
        "\"\xC0\xAF\"",
        R"("\ud800")",
        "01",
        "NaN",
        "1e999",
        QByteArray(100'000, '['),
        QByteArray(100'000, '[') + QByteArray(100'000, ']'),
    };
    for (const QByteArray& text : cases) {
        const auto json = Json::parse(text);
        ASSERT_FALSE(json) << text.left(20).toStdString();
        EXPECT_FALSE(json.error().detail.contains("secret"));
    }
    EXPECT_TRUE(Json::parse(QByteArray(Json::maxDepth, '[') + QByteArray(Json::maxDepth, ']')));
}

TEST(Json, WritesSortedPrettyAndEscapedForms)
{
    const Json json =
        Json::Object{{"b", Json::Array{1, Json::Object{{"y", "/"}, {"x", nullptr}}}}, {"a", Json::Object()}};
    EXPECT_EQ(json.serialize({.sortedKeys = true, .escapeSlashes = true}), R"({"a":{},"b":[1,{"x":null,"y":"\/"}]})");
    EXPECT_EQ(parsed(R"({"a":[true],"b":[]})").serialize({.pretty = true}),
              "{\n  \"a\" : [\n    true\n  ],\n  \"b\" : []\n}");
}

TEST(Json, SettersReplaceInPlaceAndSkipEmptyOptionals)
{
    Json::Object object{{"a", 1}, {"b", 0.1}, {"a", 2}};
    object.set("a", 3).setIfPresent("c", std::optional<int>()).setIfPresent("d", std::optional(false));
    EXPECT_EQ(Json(object).serialize(), R"({"a":3,"b":0.1,"d":false})");

    const Json chained = Json::Object().set("a", 1).append("b", 2).set("a", object).remove("b").setAll(object);
    EXPECT_EQ(chained.serialize(), R"({"a":3,"b":0.1,"d":false})");

    // A chain on a temporary gives the object itself, which a reference keeps alive to the end of its scope.
    const auto& kept = Json::Object().set("a", 1).setIfPresent("b", std::optional(2)).append("c", 3);
    const auto& keptAfterRemoval = Json::Object(object).remove("b").setAll(Json::Object{{"e", 4}});
    EXPECT_EQ(Json(kept).serialize(), R"({"a":1,"b":2,"c":3})");
    EXPECT_EQ(Json(keptAfterRemoval).serialize(), R"({"a":3,"d":false,"e":4})");
}

TEST(Json, MergesDeeply)
{
    const Json merged =
        parsed(R"({"o":{"a":1,"b":2},"l":[1],"s":1})").merged(parsed(R"({"o":{"b":3},"l":[2],"s":"x","n":null})"));
    EXPECT_EQ(merged.serialize(), R"({"o":{"a":1,"b":3},"l":[1,2],"s":"x","n":null})");
}

TEST(Json, ComparesByMeaning)
{
    EXPECT_EQ(parsed(R"({"a":1.0,"b":2})"), parsed(R"({"b":2,"a":1})"));
    EXPECT_NE(parsed("[1,2]"), parsed("[2,1]"));
    EXPECT_NE(parsed("1"), parsed("true"));
}

TEST(Json, SurvivesTheTripThroughAVariant)
{
    const Json json = parsed(R"({"a":[9007199254740993,0.5,true,null,""],"o":{"k":"v"}})");
    EXPECT_EQ(Json::fromVariant(json.toVariant()), json);
}

} // namespace
} // namespace parvelo
