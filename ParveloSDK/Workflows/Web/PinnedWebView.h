#pragma once

#include "platform/web/WebView.h"

#include <memory>

namespace parvelo {

namespace pinning {
class IHTTPPublicKeyPinningService;
}

/// Fills the parent with a web view whose servers are judged by the pinning service, off the main thread.
[[nodiscard]] web::WebView* addPinnedWebView(QWidget& parent,
                                             std::shared_ptr<pinning::IHTTPPublicKeyPinningService> hpkpService);

} // namespace parvelo
