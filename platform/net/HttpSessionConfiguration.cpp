/*
 * Builds the two ready-made configurations, which keep the default timeouts and differ only in
 * whose cookie store they hold.
 */
#include "platform/net/HttpSessionConfiguration.h"

namespace parvelo::net {

HttpSessionConfiguration HttpSessionConfiguration::standard()
{
    return {.cookieStore = CookieStore::shared()};
}

HttpSessionConfiguration HttpSessionConfiguration::ephemeral()
{
    return {.cookieStore = std::make_shared<CookieStore>()};
}

} // namespace parvelo::net
