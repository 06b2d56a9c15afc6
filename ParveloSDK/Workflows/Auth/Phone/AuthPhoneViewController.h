/*
 * Declares the phone screen, which owns its presenter and is driven back by it through the view
 * interface.
 */
#pragma once

#include "ParveloSDK/Workflows/Auth/Phone/IAuthPhonePresenter.h"
#include "ParveloSDK/Workflows/Auth/Phone/IAuthPhoneView.h"
#include "ParveloSDK/Workflows/Form/FormViewController.h"

#include <functional>
#include <memory>

namespace parvelo {

/// The first screen of the sign-in: the customer's mobile number.
class AuthPhoneViewController final : public FormViewController, public IAuthPhoneView {
public:
    explicit AuthPhoneViewController(std::shared_ptr<IAuthPhonePresenter> presenter);

    void setContinueButtonState(CTAButtonView::State state) override;

    std::function<void()> onCloseTap;

private:
    void viewDidLoad() override;
    void buildView();
    void continueButtonTapped();

    std::shared_ptr<IAuthPhonePresenter> m_presenter;
    std::shared_ptr<fields::ISmartFieldModule> m_phoneFieldModule;
    // This and the button are null until buildView has run; the view's layout then holds them, and
    // these pointers only refer to them.
    fields::SmartForm* m_smartForm = nullptr;
    CTAButtonView* m_continueButtonView = nullptr;
};

} // namespace parvelo
