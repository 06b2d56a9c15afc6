/*
 * Builds a code field with a submit and a resend button, and sends the code or a request for a new
 * one. viewDidLoad first lets the base build the widgets, then starts following the keyboard and
 * taps on the view. The keyboard moves the screen by a fixed lift and back to zero. Both buttons
 * end editing before they act, and an empty code goes no further than that. Styling stops at the
 * first failure.
 */
#include "tds/screens/native/ChallengeTextNativeViewController.h"

#include "platform/core/Lifetime.h"
#include "platform/ui/drawing/SystemColors.h"
#include "platform/ui/gestures/TapGestureRecognizer.h"
#include "tds/screens/Styling.h"

namespace parvelo::tds {

namespace {

constexpr int portraitLift = 230;
constexpr int fieldBorderWidth = 1;
constexpr int fieldCornerRadius = 4;
constexpr QMargins fieldPadding(14, 0, 14, 0);

} // namespace

Result<void> ChallengeTextNativeViewController::applyUiCustomization(const UiCustomization& customization)
{
    if (const auto applied = ChallengeNativeViewController::applyUiCustomization(customization); !applied) {
        return applied;
    }
    if (const auto applied = applyButtonCustomizations(customization); !applied) {
        return applied;
    }
    const auto labelLook = customization.getLabelCustomization();
    if (const auto applied = applyLabelCustomization(challengeInfoLabel(), labelLook.get(), "text challengeInfoLabel");
        !applied) {
        return applied;
    }
    return applyTextFieldCustomization(*m_otp, customization.getTextBoxCustomization().get(), "otp text");
}

void ChallengeTextNativeViewController::viewDidLoad()
{
    ChallengeNativeViewController::viewDidLoad();
    // The callback holds a bare this, so the subscription sits in a member and lives no longer
    // than the controller.
    m_keyboardChanges = ui::keyboardNotifications().subscribe(
        [this](const ui::KeyboardNotification& notification) { followKeyboard(notification); });
    auto* tap = new ui::TapGestureRecognizer(view(), ifAlive(weak_from_this(), [this] { endEditing(); }));
    // Lets the tap that ends editing still reach the button or field under it.
    tap->cancelsTouchesInView = false;
}

void ChallengeTextNativeViewController::buildInput()
{
    m_otp = new ui::TextField;
    m_otp->setBorder(fieldBorderWidth, ui::colors::separator());
    m_otp->setCornerRadius(fieldCornerRadius);
    m_otp->setContentsMargins(fieldPadding);
    m_otp->setTraits({.returnKeyType = ui::ReturnKeyType::done});
    // The return key only ends editing; the code is sent by the submit button alone.
    m_otp->delegate.didPressReturn = ifAlive(weak_from_this(), [this] { endEditing(); });
    addElement(UiObject::otp, "otp", m_otp);

    m_submitButton = new ChallengeButton(ChallengeButton::Style::filled, "Подтвердить");
    addButton(UiObject::submitButton, "submitButton", m_submitButton, [this] { checkOtp(); });
    // Has no built-in title: fillInput sets one, or hides the button if the response has none.
    m_resendButton = new ChallengeButton(ChallengeButton::Style::plain, {});
    addButton(UiObject::resendButton, "resendButton", m_resendButton, [this] { resendOtp(); });
}

void ChallengeTextNativeViewController::fillInput(const CRes& cRes)
{
    m_otp->setAccessibleName(cRes.challengeInfoLabel.value_or(QString()));
    m_submitButton->setTitle(cRes.submitAuthenticationLabel.value_or(m_submitButton->title()));
    m_resendButton->setTitle(cRes.resendInformationLabel.value_or(QString()));
    m_resendButton->setVisible(cRes.resendInformationLabel.has_value());
}

Result<void> ChallengeTextNativeViewController::applyButtonCustomizations(const UiCustomization& customization)
{
    // Both types style the same button, VERIFY after SUBMIT; if SUBMIT fails, VERIFY is not tried.
    for (const ButtonType type : {ButtonType::SUBMIT, ButtonType::VERIFY}) {
        const auto look = customization.getButtonCustomization(type);
        if (const auto applied = applyButtonCustomization(*m_submitButton, look.get(), "submit"); !applied) {
            return applied;
        }
    }
    const auto resendLook = customization.getButtonCustomization(ButtonType::RESEND);
    return applyButtonCustomization(*m_resendButton, resendLook.get(), "resend");
}

int ChallengeTextNativeViewController::keyboardLift() const
{
    return portraitLift;
}

/// A physical keyboard is announced too, but has no height and covers nothing.
void ChallengeTextNativeViewController::followKeyboard(const ui::KeyboardNotification& notification)
{
    if (notification.event == ui::KeyboardEvent::willShow && notification.endFrame.height() > 0) {
        // The amount doesn't depend on the keyboard's height: unless keyboardLift() is overridden,
        // one 300 high lifts the screen by 230, and so does one 200 high.
        setLift(keyboardLift());
    } else if (notification.event == ui::KeyboardEvent::willHide) {
        setLift(0);
    }
}

void ChallengeTextNativeViewController::endEditing()
{
    ui::endEditing(view());
}

void ChallengeTextNativeViewController::checkOtp()
{
    endEditing();
    if (!code().isEmpty()) {
        // code() refers to the field's own text, so the closure takes a copy that later typing
        // can't change.
        submit([text = code()](ICardholderActions& transaction) { transaction.sendChallengeData(text); });
    }
}

void ChallengeTextNativeViewController::resendOtp()
{
    endEditing();
    submit(&ICardholderActions::resendChallenge);
}

} // namespace parvelo::tds
