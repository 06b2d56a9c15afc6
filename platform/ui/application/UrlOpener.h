#pragma once

#include "platform/core/Replaceable.h"

#include <QUrl>
#include <functional>

namespace parvelo::ui {

/// Hands an address to the application that handles it: `UrlOpener::current()->open(url)`.
/// Local files and addresses without a scheme are refused, whichever opener is installed.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    [[nodiscard]] static Replaceable<UrlOpener>& current();

    /// False for the addresses that every opener refuses.
    [[nodiscard]] static bool isAllowed(const QUrl& url);
    [[nodiscard]] bool canOpenUrl(const QUrl& url) const;

    /// The completion runs later, on the main queue.
    void open(const QUrl& url, std::function<void(bool opened)> completion = {});

protected:
    [[nodiscard]] virtual bool hasHandler(const QUrl& url) const = 0;
    [[nodiscard]] virtual bool launch(const QUrl& url) = 0;
};

} // namespace parvelo::ui
