#pragma once

#include <memory>

namespace parvelo::ui {
class ViewController;
}

namespace parvelo::web {
class WebView;
}

namespace parvelo::acquiring {

/// The screen that hosts a payment controller's web views.
class PaymentControllerUIProvider {
public:
    virtual ~PaymentControllerUIProvider() = default;

    /// A web view that is never shown and outlives the call. The controller sets its `onChallenge`.
    [[nodiscard]] virtual web::WebView* webViewForThreeDSMethod() = 0;
    /// May be none.
    [[nodiscard]] virtual std::shared_ptr<ui::ViewController> viewControllerForPresentation() = 0;
};

} // namespace parvelo::acquiring
