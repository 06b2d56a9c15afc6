#include "platform/core/Url.h"

#include <gmock/gmock.h>

namespace parvelo {
namespace {

TEST(Url, ParsesOnlyWellFormedReferences)
{
    for (const char* text :
         {"https://a.ru/p%20q?x=%2B&y=a+b#f", "bnplsdk://done?code=1", "v2/Init", "http://[::1]:80/"}) {
        EXPECT_EQ(absoluteString(parseUrl(text).value()), text);
    }
    for (const char* text : {"", "https://a.ru/a b", "https://банк.рф", "https://a.ru/%zz", "https://a.ru\n",
                             "https://a.ru\\@b.ru", "https://a.ru:x"}) {
        EXPECT_EQ(parseUrl(text), std::nullopt) << text;
    }
    EXPECT_EQ(parseUrl("Init", QUrl("https://a.ru/v2/")), QUrl("https://a.ru/v2/Init"));
}

TEST(Url, LoadsHttpsWithoutAUserOnly)
{
    for (const char* text : {"https://a.ru", "https://api.localhost:1/p", "https://127.0.0.1", "https://[::1]"}) {
        EXPECT_TRUE(isSecureWebUrl(QUrl(text))) << text;
    }
    for (const char* text :
         {"http://a.ru", "http://api.localhost:1", "http://127.0.0.1:631/logo.png", "http://[::1]", "https://user@a.ru",
          "https://user:secret@a.ru", "https://:secret@a.ru", "file:///etc", "https:x", "wss://a.ru"}) {
        EXPECT_FALSE(isSecureWebUrl(QUrl(text))) << text;
    }
}

TEST(Url, QueryAndFormValuesCannotBreakOut)
{
    const QueryItems items = {{"z", "a&b=c+d #%41"}, {"a", "я/"}, {"flag"}, {"z", ""}};
    const QUrl url = withQueryItems(QUrl("https://a.ru/p?old=1"), items);
    EXPECT_EQ(absoluteString(url), "https://a.ru/p?z=a%26b%3Dc%2Bd%20%23%2541&a=%D1%8F/&flag&z=");
    EXPECT_EQ(queryItems(url), items);
    EXPECT_EQ(decodeForm(encodeForm(items)), items);
    EXPECT_EQ(queryValue(appendingQueryItems(QUrl("x://y?a=1+2"), {{"a", "3"}}), "a"), "1+2");
    EXPECT_EQ(decodeForm("a=1+2").front().value, "1 2");
}

TEST(Url, AppendsAnEscapedPathComponent)
{
    EXPECT_EQ(absoluteString(appendingPathComponent(QUrl("https://a.ru/v1/?q=1"), "/a b/c?#")),
              "https://a.ru/v1/a%20b/c%3F%23?q=1");
    EXPECT_EQ(absoluteString(appendingPathComponent(QUrl("https://a.ru"), "x")), "https://a.ru/x");
}

} // namespace
} // namespace parvelo
