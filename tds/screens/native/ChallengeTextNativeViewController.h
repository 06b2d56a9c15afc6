#pragma once

#include "platform/core/Subscription.h"
#include "platform/ui/text/Keyboard.h"
#include "platform/ui/text/TextField.h"
#include "tds/screens/native/ChallengeNativeViewController.h"

#include <QString>

namespace parvelo::tds {

/// Asks for a one-time code, and offers to have it sent again.
class ChallengeTextNativeViewController : public ChallengeNativeViewController {
public:
    using ChallengeNativeViewController::ChallengeNativeViewController;

    [[nodiscard]] const QString& code() const { return m_otp->text(); }
    void setCode(const QString& code) { m_otp->setText(code); }

    [[nodiscard]] Result<void> applyUiCustomization(const UiCustomization& customization) override;

protected:
    void viewDidLoad() override;
    void buildInput() override;
    void fillInput(const CRes& cRes) override;

private:
    /// How far the screen moves up while an on-screen keyboard is shown.
    [[nodiscard]] virtual int keyboardLift() const;

    [[nodiscard]] Result<void> applyButtonCustomizations(const UiCustomization& customization);
    void followKeyboard(const ui::KeyboardNotification& notification);
    void endEditing();
    void checkOtp();
    void resendOtp();

    ui::TextField* m_otp = nullptr;
    ChallengeButton* m_submitButton = nullptr;
    ChallengeButton* m_resendButton = nullptr;
    Subscription m_keyboardChanges;
};

} // namespace parvelo::tds
