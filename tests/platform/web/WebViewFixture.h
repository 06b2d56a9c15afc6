#pragma once

#include "platform/core/TransportError.h"
#include "platform/web/WebView.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <QStringList>
#include <gmock/gmock.h>
#include <memory>
#include <optional>
#include <utility>

namespace parvelo::test {

/// A hidden web view beside a sandbox, with a record of what it reports.
class WebViewFixture : public testing::Test {
protected:
    WebViewFixture()
    {
        view->onStarted = [this] { events << "started"; };
        view->onFinished = [this] { events << "finished"; };
        view->onStopped = [this] { events << "stopped"; };
        view->onFailed = [this](const Error& error) { events << failed(TransportErrorCode{error.code()}); };
    }

    static QString failed(TransportErrorCode code) { return QString("failed %1").arg(std::to_underlying(code)); }

    /// Waits for the next load to start and end, and tells how it ended.
    QString outcome()
    {
        EXPECT_TRUE(waitUntil([this] { return events.size() >= 2; }));
        const QStringList seen = std::exchange(events, {});
        EXPECT_THAT(seen, testing::ElementsAre("started", testing::_));
        return seen.value(1);
    }

    QString load(const QString& url)
    {
        view->load({.url = QUrl(url)});
        return outcome();
    }

    /// Has the echo service answer the path with the page, and returns its address.
    QString serve(const QString& path, const QString& html)
    {
        sandbox.script("echo", {.path = path,
                                .status = 200,
                                .headers = {{"Content-Type", "text/html; charset=utf-8"}},
                                .body = html.toUtf8()});
        return sandbox.url("echo", path);
    }

    std::optional<QString> evaluate(const QString& script)
    {
        std::optional<std::optional<QString>> answer;
        view->evaluateJavaScript(script, [&](std::optional<QString> value) { answer.emplace(std::move(value)); });
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
        return answer.value_or(std::nullopt);
    }

    Sandbox sandbox;
    QStringList events;
    std::unique_ptr<web::WebView> view = std::make_unique<web::WebView>();
};

} // namespace parvelo::test
