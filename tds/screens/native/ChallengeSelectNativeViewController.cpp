/*
 * Builds the option list and the button below it, fills both from the response and sends the
 * choice on a tap. The checked keys pass through answerFor, with which each subclass decides what
 * is sent, if anything. buildInput has to run before filling, styling or reading the choice,
 * because it creates both widgets.
 */
#include "tds/screens/native/ChallengeSelectNativeViewController.h"

#include "tds/screens/Styling.h"

#include <utility>

namespace parvelo::tds {

namespace {

constexpr int portraitRowHeight = 40;

} // namespace

ChallengeSelectNativeViewController::ChallengeSelectNativeViewController(SceneMetrics metrics,
                                                                         ChallengeSelectButton::Style style)
    : ChallengeNativeViewController(std::move(metrics))
    , m_style(style)
{
}

Result<void> ChallengeSelectNativeViewController::applyNextButtonCustomization(const UiCustomization& customization)
{
    const auto look = customization.getButtonCustomization(ButtonType::NEXT);
    return applyButtonCustomization(*m_nextButton, look.get(), "next");
}

int ChallengeSelectNativeViewController::rowHeight() const
{
    // Read once, when the list is created; a subclass's override takes effect there.
    return portraitRowHeight;
}

void ChallengeSelectNativeViewController::buildInput()
{
    m_tableView = new OptionList(m_style, rowHeight());
    addElement(UiObject::tableView, "tableView", m_tableView);
    m_nextButton = new ChallengeButton(ChallengeButton::Style::filled, "Далее");
    addButton(UiObject::nextButton, "nextButton", m_nextButton, [this] { processSelection(); });
}

void ChallengeSelectNativeViewController::fillInput(const CRes& cRes)
{
    m_tableView->addOptions(cRes.challengeSelectInfo.value_or(CRes::SelectInfo()));
    m_nextButton->setTitle(cRes.submitAuthenticationLabel.value_or(m_nextButton->title()));
}

void ChallengeSelectNativeViewController::processSelection()
{
    // Only nullopt holds the answer back; an empty string is still sent.
    if (const auto answer = answerFor(m_tableView->checkedKeys())) {
        // The data is copied because answer ends with this call.
        submit([data = *answer](ICardholderActions& transaction) { transaction.sendChallengeData(data); });
    }
}

} // namespace parvelo::tds
