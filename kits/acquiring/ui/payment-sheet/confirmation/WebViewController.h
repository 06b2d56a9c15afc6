#pragma once

#include "kits/acquiring/payments/threeds/ConfirmViewController.h"
#include "platform/net/HttpRequest.h"
#include "platform/web/WebView.h"

#include <optional>

namespace parvelo::acquiring {

/// A web page with a close button, in which the facade shows an issuer's challenge.
class WebViewController final : public ConfirmViewController {
public:
    /// Loads the view.
    [[nodiscard]] web::WebView* webView();

    /// Loaded each time the screen is about to appear.
    std::optional<net::HttpRequest> urlRequest;

private:
    void loadView() override;
    void viewWillAppear(bool animated) override;
};

} // namespace parvelo::acquiring
