#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/text/TextField.h"
#include "tds/progress/CoveringProgressDialog.h"
#include "tds/screens/native/ChallengeSelectNativeViewController.h"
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

    QStringList& events;
};

struct HostSpinnerProducer : SpinnerProducerProtocol {
    std::shared_ptr<ExternalProgressDialog> getSpinner(const std::shared_ptr<ui::ViewController>& controller) override
    {
        return std::make_shared<HostSpinner>(controller, events);
    }

    QStringList events;
};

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
    EXPECT_EQ(host.find<ui::TextField>("otp")->text(), "1234");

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
    const std::vector<std::pair<QString, QStringList>> kinds{{"02", {"a"}}, {"03", {"a", "c"}}};
    for (const auto& [uiType, chosen] : kinds) {
        SCOPED_TRACE(uiType.toStdString());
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
    turnDevice();
    EXPECT_EQ(host.topViewController(), screen);
    EXPECT_EQ(frame("progressCover"), host.widget()->rect());
}

TEST_F(ChallengePresentationTest, HtmlMayFollowANativeScreenEvenInLandscapeButNotTheReverse)
{
    turnDevice();
    ASSERT_EQ(present(native("01")), "");
    EXPECT_EQ(showNext(html("<p>")), "");
    EXPECT_TRUE(host.find("challengeWebView"));

    ASSERT_EQ(present(html("<p>")), "");
    EXPECT_EQ(showNext(html("")), "Can not get HTML from CRes.");
    EXPECT_EQ(showNext(native("01")),
              "Can not create challenge VC: Challenge attempts to switch between native and html challenge views.");
}

TEST_F(ChallengePresentationTest, AResponseThatCannotBeShownPresentsNothing)
{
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
    time.advance(1s);
    hostsOwn->stop();

    EXPECT_EQ(actions->calls, QStringList{"cancel"});
}

TEST_F(ChallengePresentationTest, TheHostsSpinnerRunsOnceForEachWait)
{
    const auto producer = std::make_shared<HostSpinnerProducer>();
    spinnerProducer = producer;
    ASSERT_EQ(present(native("04")), "");
    host.click("continueButton");
    host.find<ui::Control>("continueButton")->tap();
    time.advance(1s);
    ASSERT_EQ(showNext(native("04")), "");
    host.click("continueButton");
    presentation->dismiss();
    time.advance(1s);

    EXPECT_EQ(producer->events, QStringList({"start", "stop", "start", "stop"}));
    EXPECT_EQ(actions->calls, QStringList{"continue"});
}

TEST_F(ChallengePresentationTest, TheSpinnerStandsOutInTheDarkAppearance)
{
    ui::overrideAppearance(*host.widget(), ui::Appearance::dark);
    ASSERT_EQ(present(native("04")), "");
    const auto spinnerLightness = [this] {
        const auto* indicator = host.find("progressCover")->findChild<ui::ActivityIndicator*>();
        return indicator->color().resolved(indicator).lightness();
    };

    const auto overHost = presentation->makeProgressView();
    overHost->start();
    EXPECT_LT(spinnerLightness(), 128);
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
    EXPECT_EQ(host.find("progressCover"), firstCover);
    first->stop();
    EXPECT_FALSE(host.find("progressCover"));

    first->start();
    EXPECT_FALSE(host.find("progressCover"));
}

} // namespace

} // namespace parvelo::tds
