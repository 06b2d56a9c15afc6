/*
 * Shows a single button that sends the continue action, and swaps the information text for the
 * additional one when the return watcher fires. fillInput stores that text, viewWillAppear starts
 * the watcher only if there is one, and viewWillDisappear stops it. So the response has to be
 * filled in before the screen appears.
 */
#include "tds/screens/native/ChallengeOobNativeViewController.h"

#include "tds/screens/Styling.h"

namespace parvelo::tds {

Result<void> ChallengeOobNativeViewController::applyUiCustomization(const UiCustomization& customization)
{
    if (const auto applied = ChallengeNativeViewController::applyUiCustomization(customization); !applied) {
        return applied;
    }
    const auto look = customization.getButtonCustomization(ButtonType::CONTINUE);
    return applyButtonCustomization(*m_continueButton, look.get(), "continue");
}

void ChallengeOobNativeViewController::viewWillAppear(bool /*animated*/)
{
    if (m_addInfo) {
        m_returnWatcher.startListening([this] { replaceInformation(*m_addInfo); });
    }
}

void ChallengeOobNativeViewController::viewWillDisappear(bool /*animated*/)
{
    m_returnWatcher.stopListening();
}

void ChallengeOobNativeViewController::buildInput()
{
    m_continueButton = new ChallengeButton(ChallengeButton::Style::filled, "Продолжить");
    addButton(UiObject::continueButton, "continueButton", m_continueButton,
              [this] { submit(&ICardholderActions::sendOobContinue); });
}

void ChallengeOobNativeViewController::fillInput(const CRes& cRes)
{
    // Without a label from the response the built-in title stays.
    m_continueButton->setTitle(cRes.oobContinueLabel.value_or(m_continueButton->title()));
    m_addInfo = cRes.challengeAddInfo;
}

} // namespace parvelo::tds
