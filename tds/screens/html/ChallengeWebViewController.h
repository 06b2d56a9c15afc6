#pragma once

#include "platform/web/WebView.h"
#include "tds/screens/ChallengeViewController.h"
#include "tds/screens/ReturnWatcher.h"
#include "tds/screens/html/ChallengePages.h"

#include <QUrl>

namespace parvelo::tds {

/// Shows the ACS's own page, cut off from the network, and hands what its form submits to the transaction.
class ChallengeWebViewController final : public ChallengeViewController {
public:
    /// The page is loaded as soon as the screen is shown, so a screen that never is starts no web engine.
    void setPages(ChallengePages pages);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void loadPageIfNeeded();
    void showRefreshPage();
    [[nodiscard]] web::NavigationPolicy decidePolicy(const QUrl& url);
    void handleChallengeFormSubmission(const QString& address);

    web::WebView* m_challengeWebView = nullptr;
    ChallengePages m_pages;
    ReturnWatcher m_returnWatcher;
    bool m_isShown = false;
    bool m_needsLoad = false;
};

} // namespace parvelo::tds
