#pragma once

#include "platform/web/WebView.h"
#include "tests/support/HostWindow.h"
#include "tests/support/Wait.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo::test {

/// Runs a script in the page of the HTML challenge on screen, and gives its text value.
inline QString evaluateInPage(const HostWindow& host, const QString& script)
{
    auto* view = host.find<web::WebView>("challengeWebView");
    if (!view) {
        return {};
    }
    const auto answer = std::make_shared<std::optional<QString>>();
    view->evaluateJavaScript(script, [answer](const std::optional<QString>& value) { *answer = value.value_or(""); });
    return waitUntil([&] { return answer->has_value(); }) ? **answer : QString();
}

[[nodiscard]] inline bool waitForPageText(const HostWindow& host, const QString& fragment)
{
    const QString script = "document.readyState == 'complete' ? document.body.innerText : ''";
    return waitUntil([&] { return evaluateInPage(host, script).contains(fragment); });
}

} // namespace parvelo::test
