#include "platform/core/json/Redaction.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace parvelo::test {
namespace {

TEST(RedactionTest, SecretsGoWhateverTheTextAroundThem)
{
    const std::vector<std::pair<QString, QString>> cases{
        {R"({"access_token" : "a\"b", "expires_in":5, "id_token":"c\\"})",
         R"({"access_token" : "***", "expires_in":5, "id_token":"***"})"},
        {R"([{"rebillId":12345},{"rebillId":["1","]"],"x":1}])", R"([{"rebillId":"***"},{"rebillId":"***","x":1}])"},
        {R"({"echo":"{\"refresh_token\":\"abc\",\"a\":1}"})", R"({"echo":"{\"refresh_token\":\"***\",\"a\":1}"})"},
        {"refresh_token=abc.def&scope=all", "refresh_token=***&scope=all"},
        {"{'id_token': 'abc'}", "{'id_token': '***'}"},
        {R"({"CardId":"7","RebillId":1700000001,"Pan":"220000******0004"})",
         R"({"CardId":"7","RebillId":"***","Pan":"220000******0004"})"},
        {R"({"refresh_token":"abc\)", R"({"refresh_token":"***)"},
        {R"({"error":"the access_token has expired"})", R"({"error":"the access_token has expired"})"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(redactedText(text), expected);
    }
}

} // namespace
} // namespace parvelo::test
