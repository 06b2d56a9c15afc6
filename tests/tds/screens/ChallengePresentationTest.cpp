/*
 * Presents responses without an ACS, through the fixture, and watches how screens are laid out,
 * replaced, turned and taken down. Heavy texts stretch the layout over many turns of the main
 * loop, which opens a gap in which a test can turn the device, end the challenge or destroy the
 * window. Frames noted when a screen first shows are compared with those after settling, so a
 * screen shown half done is caught. What the transaction would be told is read from the calls
 * recorded by the actions, and their use count shows whether the screens have let go. Later tests
 * use light screens for what is carried over a turn, for failures and for spinners.
 */
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/text/TextField.h"
#include "tds/progress/CoveringProgressDialog.h"
#include "tds/screens/native/ChallengeSelectNativeViewController.h"
#include "tds/screens/native/LandscapeChallengeSingleSelectNativeViewController.h"
#include "tests/tds/screens/ScreensFixture.h"

namespace parvelo::tds {

namespace {

using namespace std::chrono_literals;
using ChallengePresentationTest = ScreensFixture;

struct HostSpinner : CoveringProgressDialog {
    HostSpinner(const std::shared_ptr<ui::ViewController>& controller, QStringList& log)
        : CoveringProgressDialog(controller, new QWidget)
        , events(log)
    {
    }

    void internalStartAnimating() override { events << "start"; }
    void internalStopAnimating() override { events << "stop"; }

    // Refers to the producer's list, so spinners made by one producer write into one log in order
    // of time. The producer must outlive them.
    QStringList& events;
};

struct HostSpinnerProducer : SpinnerProducerProtocol {
    std::shared_ptr<ExternalProgressDialog> getSpinner(const std::shared_ptr<ui::ViewController>& controller) override
    {
        // Makes a new spinner on each call, so a repeated call is no guard against a second
        // "start"; the log would show it.
        return std::make_shared<HostSpinner>(controller, events);
    }

    QStringList events;
};

/// A select screen whose texts take many turns of the main loop to lay out, far more than any one may.
CRes heavySelect(const QString& uiType = "02")
{
    CRes cRes{.acsUiType = uiType,
              .challengeInfoHeader = "Подтвердите покупку",
              .challengeInfoText = QString("Мы отправили код на номер +7 900 ***-**-01. ").repeated(200)};
    CRes::SelectInfo options;
    for (int option = 0; option < 50; ++option) {
        // framesOfTexts() finds a row by this exact text, so the wording and the 150 repeats must
        // change in both places together.
        options.push_back({{QString::number(option), QString("Вариант ответа %1, ").arg(option).repeated(150)}});
    }
    cRes.challengeSelectInfo = options;
    return cRes;
}

/// Where each option of the select screen on top stands, and its information text.
std::vector<QRect> framesOfTexts(const test::HostWindow& host)
{
    std::vector<QRect> frames;
    for (int option = 0; option < 50; ++option) {
        const QWidget* row = host.findText(QString("Вариант ответа %1, ").arg(option).repeated(150));
        // A row not found leaves a null rectangle of height 0, which keeps the places of the rest
        // and fails the checks for more than 100.
        frames.push_back(row ? row->geometry() : QRect());
    }
    // Dereferenced unchecked, so a select screen must already be on top when this function is
    // called.
    frames.push_back(host.find("challengeInfoText")->geometry());
    return frames;
}

TEST_F(ChallengePresentationTest, AScreenThatTakesTurnsToLayOutIsShownOnlyWhole)
{
    presentation = std::make_unique<ChallengePresentation>(ChallengeAppearance{});
    ASSERT_TRUE(presentation->presentChallengeRoot(heavySelect(), {}, actions));
    // Neither keys nor a reader can reach a screen that is not yet in the window.
    EXPECT_FALSE(host.find("toolBar"));
    std::vector<QRect> atFirstSight;
    ASSERT_TRUE(test::waitUntil([&] {
        if (host.find("toolBar")) {
            // The list has 51 entries whenever it is filled, so the wait ends on the very first
            // look that finds the screen, before any later layout could mend it.
            atFirstSight = framesOfTexts(host);
        }
        return !atFirstSight.empty();
    }));
    settle();
    // Equal frames mean that nothing moved after the screen came into view.
    EXPECT_EQ(atFirstSight, framesOfTexts(host));
    EXPECT_GT(host.find("challengeInfoText")->height(), 100);
    for (const QRect& row : atFirstSight) {
        EXPECT_GT(row.height(), 100);
    }
}

TEST_F(ChallengePresentationTest, ATurnWhileTheFirstScreenIsLaidOutEndsOnTheOtherOrientationsScreenWhole)
{
    presentation = std::make_unique<ChallengePresentation>(ChallengeAppearance{});
    ASSERT_TRUE(presentation->presentChallengeRoot(heavySelect(), {}, actions));
    host.resize(host.widget()->size().transposed());
    // Makes sure that the turn came during the layout. If the screen were already up, the test
    // would be about something else.
    ASSERT_FALSE(host.find("toolBar"));
    std::vector<QRect> atFirstSight;
    ASSERT_TRUE(test::waitUntil([&] {
        if (dynamic_cast<LandscapeChallengeSingleSelectNativeViewController*>(host.topViewController().get())) {
            atFirstSight = framesOfTexts(host);
        }
        return !atFirstSight.empty();
    }));
    settle();
    EXPECT_EQ(atFirstSight, framesOfTexts(host));
    // After the turn the window's height is its short side, the former width. A row wider than
    // that can't have kept the upright layout.
    EXPECT_GT(atFirstSight.front().width(), host.widget()->height());
}

TEST_F(ChallengePresentationTest, AChallengeEndedWhileItsScreenIsLaidOutShowsNothingAndLetsTheTransactionGo)
{
    presentation = std::make_unique<ChallengePresentation>(ChallengeAppearance{});
    ASSERT_TRUE(presentation->presentChallengeRoot(heavySelect(), {}, actions));
    // One turn lets the layout begin, so the dismissal interrupts it instead of coming before it.
    test::runMainLoop();
    presentation->dismiss();
    for (int turn = 0; turn < 200; ++turn) {
        test::runMainLoop();
        // Checked on every turn, as a screen that flashed up and went away would be missed by one
        // look at the end.
        ASSERT_FALSE(host.find("toolBar")) << turn;
    }
    EXPECT_EQ(host.topViewController(), host.rootViewController());
    EXPECT_EQ(actions.use_count(), 1);
    // Ending a challenge from the program isn't a cancel by the user, so the actions hear nothing.
    EXPECT_TRUE(actions->calls.isEmpty());
}

TEST_F(ChallengePresentationTest, NoQueueRunsDryWhileAScreenIsOnItsWay)
{
    // Each screen takes many turns, which a loaded machine makes many more: the fixture waits for nothing but the
    // queues.
    ASSERT_EQ(present(heavySelect()), "");
    // The turn comes at the end of each pass, so the screens looked at are upright, wide and
    // upright again. There is no waitUntil here: present() and turnDevice() must themselves return
    // with the whole screen on show.
    for (const bool isLandscape : {false, true, false}) {
        SCOPED_TRACE(isLandscape);
        ASSERT_TRUE(host.find("toolBar"));
        const auto* shown = host.topViewController().get();
        EXPECT_EQ(dynamic_cast<const LandscapeChallengeSingleSelectNativeViewController*>(shown) != nullptr,
                  isLandscape);
        for (const QRect& text : framesOfTexts(host)) {
            EXPECT_GT(text.height(), 100);
        }
        turnDevice();
    }
}

TEST_F(ChallengePresentationTest, LosingTheWindowWhileTheFirstScreenIsLaidOutCancels)
{
    presentation = std::make_unique<ChallengePresentation>(ChallengeAppearance{});
    ASSERT_TRUE(presentation->presentChallengeRoot(heavySelect(), {}, actions));
    host.destroy();
    ASSERT_TRUE(test::waitUntil([&] { return !actions->calls.isEmpty(); }));
    // The wait above stops at the first call; settling afterwards gives a second cancel time to
    // appear.
    settle();
    EXPECT_EQ(actions->calls, QStringList{"cancel"});
    EXPECT_EQ(actions.use_count(), 1);
}

TEST_F(ChallengePresentationTest, TheSpinnerStaysOverTheLastScreenUntilTheNextIsWhole)
{
    ASSERT_EQ(present(native("04")), "");
    // A shared pointer keeps the old controller alive, so the next one can't get its address and
    // be taken for it.
    const auto first = host.topViewController();
    host.click("continueButton");
    time.advance(1s);
    ASSERT_EQ(actions->calls, QStringList{"continue"});

    // Success means that the response was accepted, not that it is on show: the old screen and its
    // cover are still there on the next lines.
    ASSERT_TRUE(presentation->showNextChallengeScreen(heavySelect()));
    EXPECT_EQ(host.topViewController(), first);
    EXPECT_TRUE(host.find("progressCover"));
    ASSERT_TRUE(test::waitUntil([&] { return host.topViewController() != first; }));
    EXPECT_FALSE(host.find("progressCover"));
    const auto atFirstSight = framesOfTexts(host);
    settle();
    EXPECT_EQ(atFirstSight, framesOfTexts(host));
}

TEST_F(ChallengePresentationTest, ATurnKeepsTheScreenOnShowAsItWasUntilTheOtherIsWhole)
{
    presentation = std::make_unique<ChallengePresentation>(ChallengeAppearance{});
    ASSERT_TRUE(presentation->presentChallengeRoot(heavySelect("03"), {}, actions));
    ASSERT_TRUE(test::waitUntil([&] { return host.find("toolBar") != nullptr; }));
    settle();
    const auto portrait = host.topViewController();
    const auto checkedKeys = [this] {
        return dynamic_cast<const ChallengeSelectNativeViewController&>(*host.topViewController()).checkedKeys();
    };
    dynamic_cast<ChallengeSelectNativeViewController&>(*portrait).setCheckedKeys({"0"});
    const auto portraitFrames = framesOfTexts(host);

    // A bare resize returns at once, which leaves the time before the switch open to the checks
    // below.
    host.resize(host.widget()->size().transposed());
    EXPECT_EQ(host.topViewController(), portrait);
    EXPECT_EQ(framesOfTexts(host), portraitFrames);
    ASSERT_TRUE(test::waitUntil([&] { return host.topViewController() != portrait; }));
    const auto atFirstSight = framesOfTexts(host);
    settle();
    EXPECT_EQ(atFirstSight, framesOfTexts(host));
    // Guards the comparison itself: if both layouts had the same frames, the equalities around it
    // would prove little.
    EXPECT_NE(atFirstSight, portraitFrames);
    EXPECT_EQ(checkedKeys(), QStringList{"0"});

    turnDevice();
    // The upright controller is kept and comes back as the same object, with its frames and its
    // checked key.
    ASSERT_TRUE(test::waitUntil([&] { return host.topViewController() == portrait; }));
    settle();
    EXPECT_EQ(framesOfTexts(host), portraitFrames);
    EXPECT_EQ(checkedKeys(), QStringList{"0"});
}

TEST_F(ChallengePresentationTest, TheCodeFollowsEveryTurnAndNoTurnBringsAnEarlierResponseBack)
{
    ASSERT_EQ(present(native("01", "Первый")), "");
    const auto portrait = host.topViewController();
    host.click("otp");
    host.type("12");
    turnDevice();
    EXPECT_NE(host.topViewController(), portrait);
    host.click("otp");
    host.type("34");
    turnDevice();
    EXPECT_EQ(host.topViewController(), portrait);
    // "12" was typed upright and "34" in landscape, so the text moved across on both turns. The
    // upright screen is an old one and must be given the newer text when it returns.
    EXPECT_EQ(host.find<ui::TextField>("otp")->text(), "1234");

    // The next response arrives in landscape while the upright screen of the first one may still
    // be kept. Turning three times would bring that screen back if it weren't dropped.
    turnDevice();
    ASSERT_EQ(showNext(native("01", "Второй")), "");
    for (int turn = 0; turn < 3; ++turn) {
        turnDevice();
        EXPECT_TRUE(host.shows("Второй")) << turn;
    }
}

TEST_F(ChallengePresentationTest, TheChoicesFollowEveryTurn)
{
    const auto checkedKeys = [this] {
        return dynamic_cast<const ChallengeSelectNativeViewController&>(*host.topViewController()).checkedKeys();
    };
    // The clicks are the same for both kinds, first key c and then a. The single choice ends with
    // a alone; the multiple one ends with a,c, in the order of the rows.
    const std::vector<std::pair<QString, QStringList>> kinds{{"02", {"a"}}, {"03", {"a", "c"}}};
    for (const auto& [uiType, chosen] : kinds) {
        SCOPED_TRACE(uiType.toStdString());
        // The list is shared by both passes, and without this the second would still hold the
        // first one's answer.
        actions->calls.clear();
        ASSERT_EQ(present(native(uiType)), "");
        const auto portrait = host.topViewController();
        host.click("В");
        turnDevice();
        ASSERT_NE(host.topViewController(), portrait);
        EXPECT_EQ(checkedKeys(), QStringList{"c"});
        host.click("А");
        host.saveScreen("tds-choices-" + uiType + "-landscape");
        turnDevice();
        ASSERT_EQ(host.topViewController(), portrait);
        EXPECT_EQ(checkedKeys(), chosen);
        host.saveScreen("tds-choices-" + uiType + "-portrait");

        host.click("Далее");
        time.advance(1s);
        EXPECT_EQ(actions->calls, QStringList{"data:" + chosen.join(',')});
    }
}

TEST_F(ChallengePresentationTest, TurningChangesNothingWhileAnAnswerIsOnItsWay)
{
    ASSERT_EQ(present(native("04")), "");
    const auto screen = host.topViewController();
    host.click("continueButton");
    // The clock hasn't moved since the click, so the answer is still waiting when the device
    // turns.
    turnDevice();
    EXPECT_EQ(host.topViewController(), screen);
    EXPECT_EQ(frame("progressCover"), host.widget()->rect());
    // No other screen comes to take its place, so the one on show follows the size.
    EXPECT_EQ(frame("sceneScrollView").width(), host.widget()->width());
}

TEST_F(ChallengePresentationTest, HtmlMayFollowANativeScreenEvenInLandscapeButNotTheReverse)
{
    // Turned before the first screen, so that the native one is in landscape when the HTML one
    // replaces it.
    turnDevice();
    ASSERT_EQ(present(native("01")), "");
    EXPECT_EQ(showNext(html("<p>")), "");
    EXPECT_TRUE(host.find("challengeWebView"));

    ASSERT_EQ(present(html("<p>")), "");
    // An empty page is refused, but the challenge stays an HTML one, as the refusal of the native
    // response after it shows.
    EXPECT_EQ(showNext(html("")), "Can not get HTML from CRes.");
    EXPECT_EQ(showNext(native("01")),
              "Can not create challenge VC: Challenge attempts to switch between native and html challenge views.");
}

TEST_F(ChallengePresentationTest, AResponseThatCannotBeShownPresentsNothing)
{
    // The cases fail at successive steps: no known type, no HTML at all, text that isn't
    // base64url, and bytes that make no string. "PHA+A" has a plus sign, which belongs to base64
    // but not to base64url, while "_w" keeps to the alphabet and fails one step later.
    const std::pair<CRes, QString> cases[] = {
        {{}, "Unknown CRes.acsUiType"},
        {native("06"), "Unknown CRes.acsUiType"},
        {native("05"), "Can not get cRes.acsHTML"},
        {{.acsHTML = "PHA+A", .acsUiType = "05"}, "Can not encode cRes.acsHTML from base64url to base64."},
        {{.acsHTML = "_w", .acsUiType = "05"}, "Can not create HTML string from base64 encoded cRes.acsHTML."},
    };
    for (const auto& [cRes, failure] : cases) {
        EXPECT_EQ(present(cRes), failure);
        EXPECT_EQ(host.topViewController(), host.rootViewController());
    }
}

TEST_F(ChallengePresentationTest, LosingTheWindowCancelsAndWithoutOneNothingStarts)
{
    ASSERT_EQ(present(native("01")), "");
    host.destroy();
    settle();
    EXPECT_EQ(actions->calls, QStringList{"cancel"});
    EXPECT_EQ(actions.use_count(), 1);
    // The window is gone for good here, so a new challenge has nothing to present on and says so
    // at once.
    EXPECT_EQ(present(native("01")), "Can not get top view controller.");
}

TEST_F(ChallengePresentationTest, LosingTheWindowUnderARunningSpinnerSendsOnlyTheCancel)
{
    ASSERT_EQ(present(native("04")), "");
    const auto hostsOwn = presentation->makeProgressView();
    host.click("continueButton");
    hostsOwn->start();

    host.destroy();
    settle();
    // The click's answer was due when the clock moved. The cancel has replaced it, so "continue"
    // never appears in the calls.
    time.advance(1s);
    // Stopping a spinner whose window no longer exists must do no harm.
    hostsOwn->stop();

    EXPECT_EQ(actions->calls, QStringList{"cancel"});
}

TEST_F(ChallengePresentationTest, TheHostsSpinnerRunsOnceForEachWait)
{
    const auto producer = std::make_shared<HostSpinnerProducer>();
    spinnerProducer = producer;
    ASSERT_EQ(present(native("04")), "");
    host.click("continueButton");
    // Taps the control directly during the first wait. A second wait would add another "start" to
    // the log, or another "continue" to the calls.
    host.find<ui::Control>("continueButton")->tap();
    time.advance(1s);
    ASSERT_EQ(showNext(native("04")), "");
    host.click("continueButton");
    presentation->dismiss();
    // Gives the second answer its chance to leave. Since the dismissal came first, the log closes
    // with "stop" and the calls hold a single "continue".
    time.advance(1s);

    EXPECT_EQ(producer->events, QStringList({"start", "stop", "start", "stop"}));
    EXPECT_EQ(actions->calls, QStringList{"continue"});
}

TEST_F(ChallengePresentationTest, TheSpinnerStandsOutInTheDarkAppearance)
{
    ui::overrideAppearance(*host.widget(), ui::Appearance::dark);
    ASSERT_EQ(present(native("04")), "");
    const auto spinnerLightness = [this] {
        // Looks up the cover afresh on each call, so the same check serves the spinner over the
        // host and the one on the challenge screen. A cover must be up, as the result isn't
        // checked.
        const auto* indicator = host.find("progressCover")->findChild<ui::ActivityIndicator*>();
        return indicator->color().resolved(indicator).lightness();
    };

    const auto overHost = presentation->makeProgressView();
    overHost->start();
    // Lightness runs from 0 to 255, so 128 parts dark from light. The host's spinner stays dark
    // even in the dark appearance, while the challenge's own turns light.
    EXPECT_LT(spinnerLightness(), 128);
    // Stopped before the button puts up its own cover, since both are found by the same name.
    overHost->stop();

    host.click("continueButton");
    EXPECT_GT(spinnerLightness(), 128);
}

TEST_F(ChallengePresentationTest, AProgressViewCoversTheHostAndRemovesOnlyItself)
{
    ChallengePresentation idle({});
    const auto first = idle.makeProgressView();
    const auto second = idle.makeProgressView();
    first->start();
    const QWidget* firstCover = host.find("progressCover");
    EXPECT_EQ(frame("progressCover"), host.widget()->rect());

    second->start();
    second->stop();
    // Compares the widgets and not just their presence: the second view must remove its own cover
    // and leave the first one's.
    EXPECT_EQ(host.find("progressCover"), firstCover);
    first->stop();
    EXPECT_FALSE(host.find("progressCover"));

    // A progress view works once; starting it again after a stop puts up nothing.
    first->start();
    EXPECT_FALSE(host.find("progressCover"));
}

} // namespace

} // namespace parvelo::tds
