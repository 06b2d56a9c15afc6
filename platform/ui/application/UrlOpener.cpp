/*
 * Puts one address check ahead of the installed opener's virtual hooks, so a refused address
 * reaches neither of them.
 */
#include "platform/ui/application/UrlOpener.h"

#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/application/DesktopUrlOpener.h"

#include <memory>

namespace parvelo::ui {

Replaceable<UrlOpener>& UrlOpener::current()
{
    static Replaceable<UrlOpener> opener(std::make_shared<DesktopUrlOpener>());
    return opener;
}

bool UrlOpener::isAllowed(const QUrl& url)
{
    // Without a scheme, "example.com/a" counts as relative and is refused.
    return url.isValid() && !url.isRelative() && !url.isLocalFile();
}

bool UrlOpener::canOpenUrl(const QUrl& url) const
{
    return isAllowed(url) && hasHandler(url);
}

void UrlOpener::open(const QUrl& url, std::function<void(bool opened)> completion)
{
    const bool opened = isAllowed(url) && launch(url);
    // Queued for a refusal too, so callers get false the same way; the lambda holds the result,
    // not the opener.
    if (completion)
        DispatchQueue::main().async([completion = std::move(completion), opened] { completion(opened); });
}

} // namespace parvelo::ui
