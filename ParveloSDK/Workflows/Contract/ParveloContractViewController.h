/*
 * Declares the contract's screen, which takes orders from the presenter through
 * `IParveloContractView` and reports back to it through `IParveloContractPresenter`.
 */
#pragma once

#include "ParveloSDK/Workflows/Contract/IParveloContractPresenter.h"
#include "ParveloSDK/Workflows/Contract/IParveloContractView.h"
#include "platform/ui/screens/ViewController.h"

#include <functional>
#include <memory>

namespace parvelo {

namespace pinning {
class IHTTPPublicKeyPinningService;
}
namespace web {
class WebView;
}
class ParveloSpinner;
class Error;
namespace ui {
class Label;
}

/// Shows the contract, behind a blank cover until it has loaded. Only a slow load gets a spinner.
class ParveloContractViewController final : public ui::ViewController, public IParveloContractView {
public:
    ParveloContractViewController(std::shared_ptr<IParveloContractPresenter> presenter,
                                  std::shared_ptr<pinning::IHTTPPublicKeyPinningService> hpkpService);

    void load(const QUrl& url) override;
    void showCannotBeShown() override;

    // Looked up when the close control is used, so it may be set after construction.
    std::function<void()> onClose;

private:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void addWebView();
    void addCover();
    void showSpinnerIfPending();
    void revealPage();
    void navigationDidStop();
    void navigationDidFail(const Error& error);

    std::shared_ptr<IParveloContractPresenter> m_presenter;
    // Kept from construction until `viewDidLoad`, when the web view is made with it.
    std::shared_ptr<pinning::IHTTPPublicKeyPinningService> m_hpkpService;
    // Null until `viewDidLoad`, like the three pointers below. `load` and `showCannotBeShown` use
    // them unchecked, so they must not be called before the view has loaded.
    web::WebView* m_webView = nullptr;
    ui::View* m_spinnerContainer = nullptr;
    ParveloSpinner* m_spinner = nullptr;
    ui::Label* m_cannotBeShown = nullptr;
    // True until the first `viewDidAppear`, which clears it and asks for the contract.
    bool m_initialLoadDidntHappen = true;
    // True from construction until the page is revealed or the message is shown; it is not set
    // again.
    bool m_initialLoadPending = true;
};

} // namespace parvelo
