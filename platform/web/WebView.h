#pragma once

#include "platform/core/Error.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/cookies/HttpCookie.h"
#include "platform/net/trust/AuthChallenge.h"
#include "platform/ui/controls/View.h"
#include "platform/web/NavigationAction.h"
#include "platform/web/Reach.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo::web {

class PageLoader;

/// Shows web pages and PDF documents, with cookies and storage of its own that go when it does. It works while hidden
/// or without a parent, and starts the engine with its first load. It opens no window, dialog, download or local file.
/// Shown while an assistive technology is active in an application that has not let the engine serve it, it tells the
/// developer's console so, once a process.
///
/// Main thread only. Every closure is called there, may destroy the view, and is not called once the view is gone.
class WebView final : public ui::View {
public:
    explicit WebView(QWidget* parent = nullptr);
    explicit WebView(Reach reach, QWidget* parent = nullptr);
    ~WebView() override;

    /// Loads by GET or POST, from https only (`isSecureWebUrl`), once the host has passed `onChallenge`. The
    /// request's time-out (60 s without one) runs on the shared clock and also limits the loads that the page starts.
    void load(const net::HttpRequest& request);
    /// Shows a page that has no base URL.
    void loadHtml(const QString& html);

    /// The address of what is shown.
    [[nodiscard]] QUrl url() const;

    /// Answers with the script's value if that is text; with none for any other value and for an error.
    void evaluateJavaScript(const QString& script, std::function<void(std::optional<QString>)> completion);
    /// Every cookie received up to now, those marked HttpOnly included.
    void allCookies(std::function<void(std::vector<net::HttpCookie>)> completion);

    /// Asked before every navigation and redirect; unset, it allows. An address with a custom scheme is reported here
    /// and, whatever the answer, goes nowhere.
    std::function<NavigationPolicy(const NavigationAction&)> decidePolicy;

    /// Asked when an https host is first seen, and about any chain that the engine rejects. Answer once, from any
    /// thread. A refusal blanks the page and fails the load. Unset, it gives default handling.
    std::function<void(const net::AuthChallenge&, net::ChallengeCompletion)> onChallenge;

    /// A load has begun. It ends in exactly one of the three closures below; one that takes over from a running load
    /// counts as the same.
    std::function<void()> onStarted;
    /// The page is there, whatever its HTTP status.
    std::function<void()> onFinished;
    /// With a `TransportError`. Also called outside a load when a host is refused or the page's process dies.
    std::function<void(const Error&)> onFailed;
    /// The load led to no new page: it was cancelled by `decidePolicy`, or reached a custom scheme or a download.
    std::function<void()> onStopped;

protected:
    bool event(QEvent* event) override;

private:
    std::unique_ptr<PageLoader> m_loader;
};

} // namespace parvelo::web
