/*
 * Drives the service from initialization to the end of a challenge through its screens, with a
 * sandbox playing the ACS and recording the requests it gets. A test picks the kind of challenge,
 * starts it, clicks and types in the host window, and then compares the receiver's end and the
 * last request. The clock is manual, so an answer leaves only after a test moves time on. After
 * each parameterized test the teardown demands one end, an empty host and a released transaction,
 * so such a test has to bring its challenge to an end.
 */
#include "platform/ui/controls/Label.h"
#include "tds/ThreeDS2Service.h"
#include "tds/customization/UiCustomization.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/ScopedApplicationId.h"
#include "tests/support/Wait.h"
#include "tests/support/tds/RecordingReceiver.h"
#include "tests/support/tds/SandboxDirectory.h"
#include "tests/tds/screens/WebPage.h"

#include <QImage>
#include <gtest/gtest.h>

namespace parvelo::tds {

namespace {

using namespace std::chrono_literals;

constexpr int timeoutMinutes = 5;

/// Whole challenges against the sandbox's ACS, with the device held one way or the other.
class ChallengeJourneyTest : public testing::TestWithParam<QSize> {
protected:
    ChallengeJourneyTest()
    {
        service.setCertProducer(directory);
        service.initialize({}, nullptr, "ru_RU");
    }

    // Animations are finished first, because a screen that is still leaving could count as the top
    // one. The count of ends catches both a challenge left open and one reported twice, so a test
    // needs no check of its own for these.
    void TearDown() override
    {
        test::finishAnimations();
        EXPECT_EQ(host.topViewController(), host.rootViewController());
        EXPECT_TRUE(test::waitUntil([&] { return transaction.expired(); }));
        EXPECT_EQ(receiver->ends.size(), 1);
        EXPECT_EQ(sandbox.refusals(), QStringList());
    }

    /// The host lets go of the transaction at once.
    void startChallenge(const QString& kind)
    {
        sandbox.setSwitch("acs", "kind", kind);
        const auto created = service.createTransaction(test::SandboxDirectory::ecServerID, "2.2.0").value();
        created->doChallenge(directory->authenticate(*created), receiver, timeoutMinutes);
        // Only a weak pointer is kept, and the local shared one dies on return. The challenge must
        // therefore keep its transaction alive by itself, and the teardown can see that it lets go
        // in the end.
        transaction = created;
    }

    void open(const QString& kind)
    {
        startChallenge(kind);
        // An end also stops the wait, so a challenge that fails before its screen is reported
        // without waiting in vain. A failed ASSERT leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(test::waitUntil([&] { return host.find("toolBar") || !receiver->ends.isEmpty(); }));
        settle();
    }

    void settle()
    {
        // The loop runs first so that animations it starts are finished by the next call.
        test::runMainLoop();
        test::finishAnimations();
    }

    void send(const QString& button)
    {
        host.click(button);
        // A click alone sends nothing yet; the answer goes out when the clock moves. A test that
        // wants to step in before that uses host.click instead.
        time.advance(1s);
    }

    void awaitScreen(const QString& fragment)
    {
        EXPECT_TRUE(test::waitUntil([&] { return host.shows(fragment); }));
        settle();
    }

    void awaitPaintedPage(const QString& fragment)
    {
        ASSERT_TRUE(test::waitForPageText(host, fragment));
        // Text can be in the page before its pixels are on screen. A blank page, white or gray,
        // consists of shades of gray alone, so the first colour shows that the page has been
        // painted.
        EXPECT_TRUE(test::waitUntil([&] { return !host.find("challengeWebView")->grab().toImage().allGray(); }));
    }

    void submitForm(const QString& code)
    {
        // The code is put into the script as it is, so it must contain no quote or backslash.
        test::evaluateInPage(host, QString("code.value = '%1'; document.getElementById('submit').click()").arg(code));
        // The page's click reaches the host later, through the main loop. Moving the clock before
        // the cover is up would come too early for the answer's delay.
        ASSERT_TRUE(test::waitUntil([&] { return host.find("progressCover"); }));
        time.advance(1s);
    }

    static bool isLandscape() { return GetParam().width() > GetParam().height(); }
    // The suffix keeps the two runs of a test from writing over each other's pictures.
    void saveScreen(const QString& name) { host.saveScreen("tds-" + name + (isLandscape() ? "-landscape" : "")); }

    QJsonArray requests() const { return sandbox.state("acs")["creqs"].toArray(); }
    QJsonValue lastSent(const QString& member) const { return requests().last()[member]; }

    // The directory is built from the sandbox, so the sandbox must be declared before it. Members
    // are destroyed in reverse order, which takes the service down before the receiver, window,
    // clock and sandbox.
    test::Sandbox sandbox;
    test::ScopedApplicationId application;
    test::ManualTime time;
    test::HostWindow host{GetParam()};
    std::shared_ptr<test::SandboxDirectory> directory = std::make_shared<test::SandboxDirectory>(sandbox);
    std::shared_ptr<test::RecordingReceiver> receiver = std::make_shared<test::RecordingReceiver>();
    ThreeDS2Service service;
    std::weak_ptr<Transaction> transaction;
};

// Names go by index while isLandscape() goes by the size, so the upright size must stay first for
// the two to agree.
INSTANTIATE_TEST_SUITE_P(Held, ChallengeJourneyTest, testing::Values(test::phoneSize, test::phoneSize.transposed()),
                         [](const auto& test) { return test.index == 0 ? "Portrait" : "Landscape"; });

TEST_P(ChallengeJourneyTest, ACodeIsResentMistypedAndAccepted)
{
    open("text");
    EXPECT_TRUE(host.find("bankLogo") && host.find("psLogo"));
    saveScreen("text");

    send("Отправить код ещё раз");
    awaitScreen("новый код");
    EXPECT_EQ(lastSent("resendChallenge"), "Y");

    host.click("otp");
    host.type("0000");
    send("Подтвердить");
    awaitScreen("Ответ не подошёл");
    host.click("otp");
    host.type("1234");
    host.click("Зачем это нужно?");
    saveScreen("text-warning");

    send("Подтвердить");
    EXPECT_EQ(receiver->awaitEnd(), "completed Y");
    // The requests count from "000": the opening one, the resend "001", the wrong code "002" and
    // the right code "003".
    EXPECT_EQ(lastSent("sdkCounterStoA"), "003");
    // The transaction was created for "2.2.0", yet the requests carry "2.1.0".
    EXPECT_EQ(lastSent("messageVersion"), "2.1.0");
}

TEST_P(ChallengeJourneyTest, TheLastChosenOptionIsSentByItsKey)
{
    open("singleSelect");
    EXPECT_EQ(host.find("tableView")->height(), isLandscape() ? 90 : 120);
    // With no option chosen the button starts no wait, so the challenge stays open for the choice
    // below.
    host.click("Далее");
    EXPECT_FALSE(host.find("progressCover"));

    host.click("Москва");
    host.click("Казань");
    saveScreen("single-select");
    send("Далее");
    EXPECT_EQ(receiver->awaitEnd(), "completed Y");
    EXPECT_EQ(lastSent("challengeDataEntry"), "kazan");
}

TEST_P(ChallengeJourneyTest, CheckedOptionsAreSentInTheOrderOfTheirRows)
{
    open("multiSelect");
    // Unlike the single choice, an empty one is sent here, and the ACS answers it as a wrong one.
    send("Далее");
    awaitScreen("Ответ не подошёл");
    EXPECT_EQ(lastSent("challengeDataEntry"), "");

    // The second click on the same option takes its check off again. The deposit is checked before
    // the card but sent after it, as "card,deposit", because the rows set the order and not the
    // clicks.
    for (const auto* option : {"Вклад", "Кредит", "Дебетовая карта", "Кредит"}) {
        host.click(option);
    }
    saveScreen("multi-select");
    send("Далее");
    EXPECT_EQ(receiver->awaitEnd(), "completed Y");
    EXPECT_EQ(lastSent("challengeDataEntry"), "card,deposit");
}

TEST_P(ChallengeJourneyTest, AnOutOfBandConfirmationIsContinued)
{
    open("oob");
    saveScreen("out-of-band");
    send("Продолжить");
    EXPECT_EQ(receiver->awaitEnd(), "completed Y");
    // Compared as a JSON boolean, so the string "true" would fail.
    EXPECT_EQ(lastSent("oobContinue"), QJsonValue(true));
}

TEST_P(ChallengeJourneyTest, AnHtmlFormIsAnsweredOnOneScreen)
{
    open("html");
    awaitPaintedPage("Мы отправили код");
    saveScreen("html");
    const auto screen = host.topViewController();

    submitForm("0000");
    ASSERT_TRUE(test::waitForPageText(host, "Ответ не подошёл"));
    // The answer to a wrong code is loaded into the controller already on show, and its cover is
    // taken off.
    EXPECT_EQ(host.topViewController(), screen);
    EXPECT_FALSE(host.find("progressCover"));

    submitForm("1234");
    EXPECT_EQ(receiver->awaitEnd(), "completed Y");
    EXPECT_EQ(lastSent("challengeHTMLDataEntry"), "code=1234");
}

TEST_P(ChallengeJourneyTest, AnHtmlCallWithoutAQueryIsTheOnlyEnd)
{
    open("html");
    ASSERT_TRUE(test::waitForPageText(host, "Мы отправили код"));
    test::evaluateInPage(host, "location = 'https://emv3ds/challenge'");
    ASSERT_TRUE(test::waitUntil([&] { return host.find("progressCover"); }));
    time.advance(1s);
    EXPECT_EQ(receiver->awaitEnd(), "runtimeError -1: Html form made incorrect call.");

    // An hour is far beyond the five minutes given to the challenge. A timeout still running would
    // add a second end, which the teardown would count.
    time.advance(1h);
    EXPECT_TRUE(sandbox.state("acs")["erros"].toArray().isEmpty());
}

TEST_P(ChallengeJourneyTest, AHeaderOfManyCodeUnitsForEachCharacterIsShownWhole)
{
    // 23 characters of eight code units each.
    const QString families = QString("👨‍👩‍👧").repeated(23);
    // Has to be set before the challenge is opened, since the ACS puts the member into the
    // response that open() waits for.
    sandbox.setSwitch("acs", "members", QJsonObject{{"challengeInfoHeader", families}});
    open("text");
    // open() also returns on an end, so this tells a refused header from one that is shown badly.
    ASSERT_EQ(receiver->ends, QStringList());
    const auto* header = host.find<ui::Label>("challengeInfoHeader");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->text(), families);
    EXPECT_FALSE(header->isTruncated());
    EXPECT_TRUE(host.widget()->rect().contains(host.frameOf(header)));
    saveScreen("text-emoji-header");

    send("Отмена");
    EXPECT_EQ(receiver->awaitEnd(), "cancelled");
}

TEST_P(ChallengeJourneyTest, CancellingOvertakesAnAnswerThatIsNotYetSent)
{
    open("oob");
    // A plain click leaves the answer waiting for the clock. The cancel comes before the clock
    // moves, so the ACS gets two requests, the opening one and the cancel, and never the answer.
    host.click("Продолжить");
    send("Отмена");
    EXPECT_EQ(receiver->awaitEnd(), "cancelled");
    EXPECT_EQ(requests().size(), 2);
    EXPECT_EQ(lastSent("challengeCancel"), "01");
}

TEST(ChallengePreviewTest, AResponseIsShownWithoutAnAcsUntilItsButtonIsClicked)
{
    test::Sandbox sandbox;
    const test::ScopedApplicationId application;
    test::ManualTime time;
    test::HostWindow host;
    ThreeDS2Service service;
    service.setCertProducer(std::make_shared<test::SandboxDirectory>(sandbox));
    service.initialize({}, nullptr, "ru_RU");
    const auto transaction = service.createTransaction(test::SandboxDirectory::ecServerID, "2.1.0").value();

    // An object without members comes first and must not keep the full one after it from being
    // shown.
    transaction->nibPresentRoot("{}");
    transaction->nibPresentRoot(R"({"threeDSServerTransID": "", "acsCounterAtoS": "", "acsTransID": "",
        "challengeCompletionInd": "", "messageType": "", "messageVersion": "", "sdkTransID": "", "acsUiType": "04"})");
    ASSERT_TRUE(test::settleUntil([&] { return host.find("continueButton") != nullptr; }));
    host.click("continueButton");
    time.advance(1s);
    test::runMainLoop();
    test::finishAnimations();

    EXPECT_EQ(host.topViewController(), host.rootViewController());
    // Nothing but this test's own pointer may be left once the screen is gone.
    EXPECT_EQ(transaction.use_count(), 1);
}

TEST_P(ChallengeJourneyTest, AnUnknownFontEndsTheChallengeWithItsName)
{
    const auto look = std::make_shared<UiCustomization>();
    look->setTextBoxCustomization(std::make_shared<TextBoxCustomization>());
    look->getTextBoxCustomization()->setTextFontName("Nonesuch");
    // Initializes the service a second time, as the fixture has already done so without a look. It
    // has to come before the transaction is created.
    service.initialize({}, look, "ru_RU");

    startChallenge("text");
    EXPECT_EQ(receiver->awaitEnd(),
              "runtimeError -1: Got error on challenge VC init from CRes: Failed on apply UI customization to "
              "challenge controller: Can not find otp text text field font with name Nonesuch");
}

} // namespace

} // namespace parvelo::tds
