#pragma once

#include "platform/core/Error.h"
#include "platform/crypto/Trust.h"
#include "platform/web/NavigationAction.h"

#include <QString>
#include <QUrl>
#include <functional>

namespace parvelo::web {

/// What a `Browser` asks and reports. Only `decide` is called from within the engine.
class BrowserDelegate {
public:
    virtual ~BrowserDelegate() = default;

    virtual NavigationPolicy decide(const NavigationAction& action) = 0;

    /// A request is on its way to this https address.
    virtual void browserDidReach(const QUrl& url) = 0;
    /// The engine does not trust the chain; its connection waits for `accept`.
    virtual void browserDidReject(const QString& host, const crypto::Trust& trust, std::function<void()> accept) = 0;

    virtual void browserDidStart() = 0;
    virtual void browserDidFinish() = 0;
    virtual void browserDidStop() = 0;
    virtual void browserDidFail(const Error& error) = 0;
    /// The load led to a PDF document, which the engine does not show.
    virtual void browserDidFindPdf(const QUrl& url) = 0;
    virtual void browserDidCrash() = 0;
};

} // namespace parvelo::web
