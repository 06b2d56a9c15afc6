#include "kits/acquiring/payments/threeds/ChallengePage.h"

#include "platform/web/WebView.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

/// The browser shows a JSON document as the text of a `pre` element.
constexpr char answerScript[] = "document.getElementsByTagName('pre')[0].innerText";

} // namespace

void readChallengePage(web::WebView& webView, const ThreeDSWebViewHandler& handler,
                       std::function<void(const ChallengePage&)> onPage)
{
    const QUrl pageUrl = webView.url();
    if (!handler.isCallbackPage(pageUrl)) {
        onPage({pageUrl});
        return;
    }
    const auto onText = [&webView, pageUrl, onPage = std::move(onPage)](const std::optional<QString>& text) {
        // Had the view moved on meanwhile, the text could be another page's.
        if (webView.url() == pageUrl) {
            onPage({pageUrl, text ? std::optional(text->toUtf8()) : std::nullopt});
        }
    };
    webView.evaluateJavaScript(answerScript, onText);
}

} // namespace parvelo::acquiring
