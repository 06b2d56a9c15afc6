#pragma once

#include "platform/web/Reach.h"

#include <QUrl>
#include <functional>
#include <memory>

class QWebEnginePage;
class QWebEngineProfile;

namespace parvelo::web {

/// Whether a page may load the address: content that it already holds, or what its reach allows.
[[nodiscard]] bool staysInEngine(const QUrl& url, Reach reach);

/// An off-the-record profile that blocks every other request, and tells of each one that goes out over TLS. Its pages
/// have no peer connections, WebTransport or workers, which reach the network without a request, in any window that
/// their scripts can get hold of.
[[nodiscard]] std::unique_ptr<QWebEngineProfile> makeConfinedProfile(Reach reach,
                                                                     std::function<void(const QUrl&)> onSecureRequest);

/// A page without dialogs, windows, file access or console output. Its owner must reject each navigation that does
/// not stay in the engine, or the desktop is asked to open it.
[[nodiscard]] std::unique_ptr<QWebEnginePage> makeConfinedPage(QWebEngineProfile& profile);

} // namespace parvelo::web
