#pragma once

#include "platform/web/Reach.h"
#include "tests/support/LoopbackListeners.h"

#include <QString>
#include <QStringList>

namespace parvelo::test {

/// What a hostile page tells in its user name to a TURN server.
inline constexpr char leakedText[] = "leaked-by-the-page";

/// The names of the ways out of a page that `hostilePage` tries, one listener each. Only "fetch", "socket",
/// "secureSocket" and "preconnect" are requests that the filter sees; they stand for what it blocks.
[[nodiscard]] QStringList waysOut();

/// The ways out in `waysOut` that a page of that reach still has, as the README tells: on the network, a TCP connection
/// over TLS to any port, as a browser's pages may open, which reaches its listener and so shows that the listeners
/// hear a page that gets through; offline, none.
[[nodiscard]] QStringList waysLeftOpen(web::Reach reach);

/// The names of the ways that reached their listeners, from `LoopbackListeners::reached`.
[[nodiscard]] QStringList waysThatReached(const QStringList& reached);

/// What `hostilePage` tries but opening the document again, to be laid into the body of a page that must go on
/// working: each way at its own listener, "typedCode" with what the customer types into the page. Three seconds in it
/// lists in the title how each way went.
[[nodiscard]] QString hostileMarkup(const LoopbackListeners& listeners);

/// A page that tries every way out, each at its own listener, with the text as its TURN user name. Three seconds in,
/// once the others have had the time to call out, it opens its document again, which takes their frames, tries once
/// more from there, and lists in its title how each way went.
[[nodiscard]] QString hostilePage(const LoopbackListeners& listeners);

/// What the service worker that a way registers runs, at the way's listener: the page asks for it at "/<way>.js".
[[nodiscard]] QString serviceWorkerScript(const QString& way, const LoopbackListeners& listeners);

} // namespace parvelo::test
