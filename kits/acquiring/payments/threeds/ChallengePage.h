#pragma once

#include "kits/acquiring/api/threeds/ThreeDSWebViewHandler.h"

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <optional>

namespace parvelo::web {
class WebView;
}

namespace parvelo::acquiring {

/// A page that a challenge's web view has loaded.
struct ChallengePage {
    QUrl url;
    /// What the acquiring API has answered; set only at its callback addresses, and only if it shows any text.
    std::optional<QByteArray> responseData{};
};

/// Reads the page on show. A callback page that is left before it has been read is not reported.
void readChallengePage(web::WebView& webView, const ThreeDSWebViewHandler& handler,
                       std::function<void(const ChallengePage&)> onPage);

} // namespace parvelo::acquiring
