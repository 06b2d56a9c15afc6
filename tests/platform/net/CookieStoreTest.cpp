/*
 * Checks which stored cookies go out to a URL and how a later cookie replaces or deletes an
 * earlier one. Each cookie passes through receive(), which parses it as the answer of one fixed
 * https address, and the store is then asked what it would send to a target.
 */
#include "platform/net/cookies/CookieStore.h"

#include "platform/core/time/Clock.h"

#include <gtest/gtest.h>

namespace parvelo::net {
namespace {

void receive(CookieStore& store, const QString& setCookie)
{
    // Gives cookies without attributes their defaults: the host id.example.com alone and the path
    // /auth. So /auth/other gets such a cookie and /authors does not.
    const QUrl source("https://id.example.com/auth/token");
    if (const auto cookie = HttpCookie::parse(setCookie, source, Clock::current()->now()))
        store.setCookie(*cookie);
}

TEST(CookieStore, SendsACookieOnlyWithinItsScope)
{
    // In the row with both attributes Max-Age outranks the Expires of 1970, and adding the largest
    // qint64 to the present must not overflow into the past.
    const struct {
        const char* setCookie;
        const char* target;
        bool isSent;
    } cases[] = {
        {"a=1", "https://id.example.com/auth/other", true},
        {"a=1", "https://id.example.com/authors", false},
        {"a=1; Path=/", "https://id.example.com", true},
        {"a=1; Path=/", "https://sub.id.example.com/", false},
        {"a=1; path=/; DOMAIN=.Example.com", "https://api.example.com/", true},
        {"a=1; Path=/; Domain=example.com", "https://badexample.com/", false},
        {"a=1; Path=/; Domain=other.com", "https://other.com/", false},
        {"a=1; Path=/; Domain=com", "https://other.com/", false},
        {"a=1; Path=/; Secure", "http://id.example.com/", false},
        {"a=1; Expires=Thu, 01 Jan 1970 00:00:00 GMT", "https://id.example.com/auth", false},
        {"a=1; Max-Age=9223372036854775807; Expires=Thu, 01 Jan 1970 00:00:00 GMT", "https://id.example.com/auth",
         true},
        {"nameless", "https://id.example.com/auth", false},
    };
    for (const auto& [setCookie, target, isSent] : cases) {
        CookieStore store;
        receive(store, setCookie);
        EXPECT_EQ(!store.cookiesFor(QUrl(target)).empty(), isSent) << setCookie << " to " << target;
    }
}

TEST(CookieStore, ReplacesAndDeletesNamesakes)
{
    CookieStore store;
    // The second a replaces a=old and keeps the equals signs inside its value, and Max-Age=0
    // removes c. The header has b first, whose path /auth is longer than /, while a is at the
    // front of cookies(), so the deletion below leaves b.
    for (const char* setCookie : {"a=old; Path=/", "b=2", "c=3", "a=x==; Path=/", "c=; Max-Age=0"})
        receive(store, setCookie);
    const QUrl target("https://id.example.com/auth");
    EXPECT_EQ(cookieHeaderValue(store.cookiesFor(target)), "b=2; a=x==");

    store.deleteCookie(store.cookies().front());
    EXPECT_EQ(cookieHeaderValue(store.cookiesFor(target)), "b=2");
}

} // namespace
} // namespace parvelo::net
