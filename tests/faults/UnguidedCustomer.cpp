/*
 * Drives the purchase by polling: each poll looks at the top screen, records it if it is new,
 * tests the caller's condition, and only then takes one step forward or back. Going on and leaving
 * share this loop and differ only in the step. The record of met screens feeds the error counts
 * and the limit on endless purchases, and meeting a new screen allows its code to be typed again.
 * Manual time moves only from within steps.
 */
#include "tests/faults/UnguidedCustomer.h"

#include "ParveloSDK/Theme/L10n.h"
#include "platform/ui/controls/View.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "tests/support/flow/WebPage.h"

#include <algorithm>
#include <stdexcept>

namespace parvelo::test {

namespace {

/// How much faster than real time a poll's pauses pass.
constexpr int pollingPace = 10;
constexpr std::chrono::milliseconds longestPause{500};
constexpr std::size_t mostScreens = 60;
constexpr char closeButton[] = "navigationRight";
constexpr char codeField[] = "#code";

} // namespace

UnguidedCustomer::UnguidedCustomer(HostWindow& host, ManualTime& time)
    : m_host(host)
    , m_time(time)
    , m_hands(host)
{
    // `letTimePass` restarts this timer, and `restart` needs one that is already running.
    m_sinceLastStep.start();
}

void UnguidedCustomer::goOnUntil(const std::function<bool()>& condition)
{
    repeatUntil(condition, [this](Screen screen) { goOn(screen); });
}

void UnguidedCustomer::goOnTo(Screen screen)
{
    goOnUntil([&] { return screenOf(m_host) == screen; });
}

void UnguidedCustomer::leave()
{
    repeatUntil([this] { return screenOf(m_host) == Screen::shop; }, [this](Screen screen) { goBack(screen); });
}

void UnguidedCustomer::fillIn()
{
    m_hasFilledIn = true;
    switch (screenOf(m_host)) {
    case Screen::smsCode: return m_hands.enterSmsCode();
    case Screen::challenge: return m_hands.enterChallengeCode();
    // Numbers are used up until one is left: with {A, B} the first call types A, every later one
    // B.
    case Screen::newCard: return m_hands.enterCard(newCards.size() > 1 ? newCards.takeFirst() : newCards.value(0));
    default: return;
    }
}

int UnguidedCustomer::livingScreenCount() const
{
    return static_cast<int>(std::ranges::count_if(m_metScreens, [](const auto& screen) { return !screen.expired(); }));
}

void UnguidedCustomer::repeatUntil(const std::function<bool()>& condition, const std::function<void(Screen)>& step)
{
    // Each screen gets the full patience.
    for (bool isDone = false; !isDone;) {
        m_hands.waitFor("a way on", [&] {
            const Screen screen = screenOf(m_host);
            // Comes before the condition, so a screen that fulfils it is still recorded and
            // counted. A new screen ends this wait without a step; its first step comes in the
            // next one.
            const bool isNew = meet(screen);
            isDone = condition();
            if (!isDone && !isNew)
                step(screen);
            return isDone || isNew;
        });
    }
}

bool UnguidedCustomer::meet(Screen screen)
{
    const auto top = m_host.topViewController();
    // Only the last recorded screen is compared, so going back to an earlier one records it again.
    // The shop is never recorded.
    if (screen == Screen::shop || (!m_metScreens.empty() && m_metScreens.back().lock() == top))
        return false;
    // The record is never cleared, so the limit spans all calls on this object: the 61st screen
    // throws.
    if (m_metScreens.size() == mostScreens)
        throw std::runtime_error("The purchase goes round in circles");
    m_metScreens.push_back(top);
    m_hasFilledIn = false;
    m_errorCount += screen == Screen::somethingWrong ? 1 : 0;
    constexpr Screen errorScreens[] = {Screen::somethingWrong, Screen::terminalError,  Screen::signInFailed,
                                       Screen::paymentFailed,  Screen::bankPageClosed, Screen::cancelled,
                                       Screen::deviceCannotPay};
    m_errorScreenCount += std::ranges::count(errorScreens, screen) > 0 ? 1 : 0;
    return true;
}

void UnguidedCustomer::goOn(Screen screen)
{
    if (screen == Screen::smsCode || screen == Screen::challenge) {
        answerPage();
    } else if (screen == Screen::contract) {
        tapIfOffered(closeButton);
    } else if (screen == Screen::paymentMethods && !newCards.isEmpty()) {
        tapIfOffered(L10n::newCard());
    } else if (const QString button = mainButtonOf(screen); !button.isEmpty()) {
        fillIn();
        tapIfOffered(button);
    }
    // A screen that takes no input waits for the flow to move on by itself, on its clock.
    const bool isWaiting = !ui::acceptsInteraction(*m_host.topViewController()->view());
    if (screen == Screen::scoringForm || screen == Screen::paymentProgress || isWaiting)
        letTimePass();
}

void UnguidedCustomer::goBack(Screen screen)
{
    if (screen == Screen::scoringForm && !findOnTop(m_host, closeButton)->isEnabled())
        m_time.advance(std::chrono::minutes(1));
    else if (screen == Screen::paymentMethods)
        m_host.press(Qt::Key_Escape);
    else
        tapIfOffered(screen == Screen::closeAlert ? mainButtonOf(screen) : closeButton);
}

void UnguidedCustomer::answerPage()
{
    // Until the page shows its field nothing is marked as filled in, so the next poll tries again;
    // afterwards the code is not typed twice.
    if (m_hasFilledIn || !WebPage(m_host).shows(codeField))
        return;
    fillIn();
    m_hands.confirmCode();
}

/// Unlike `HostWindow::click` it runs no events first, so the screen cannot have changed since it was looked at.
void UnguidedCustomer::tapIfOffered(const QString& nameOrText)
{
    QWidget* button = findOnTop(m_host, nameOrText);
    if (!button || !button->isEnabled())
        return;
    // Scrolling moves the button, so its frame is taken only afterwards.
    ui::scrollIntoView(button);
    m_host.clickAt(m_host.frameOf(button).center());
}

void UnguidedCustomer::letTimePass()
{
    // 20 ms since the last call pass as 200 ms; 80 ms would make 800 and are cut to 500, so a long
    // gap between calls cannot make the clock leap.
    m_time.advance(std::min(std::chrono::milliseconds(m_sinceLastStep.restart()) * pollingPace, longestPause));
}

} // namespace parvelo::test
