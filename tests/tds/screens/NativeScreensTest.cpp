/*
 * Drives the challenge screens in a host window and checks what they show, where things stand and
 * what they send. A test sets up look and constraints, and present() hands both to a new
 * presentation. The test then clicks and types through host, moves the clock by hand, and reads
 * frames and the recorded calls. showNext() gives a further response to the presentation already
 * there, so it needs a present() before it. turnDevice() swaps the window's width and height, so
 * two turns bring back the first size.
 */
#include "platform/ui/controls/Label.h"
#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/text/Keyboard.h"
#include "tds/screens/ChallengeImages.h"
#include "tds/screens/controls/ShowInfoButtonButton.h"
#include "tests/tds/screens/ScreensFixture.h"

namespace parvelo::tds {

namespace {

using namespace std::chrono_literals;

// GoogleTest builds a new object for each test, so look, constraints and the clock never carry
// over between tests. Within one test they stay as they are: a second present() uses the same look
// and constraints unless the test changes them.
class NativeScreensTest : public ScreensFixture {
protected:
    // Puts a fresh style in the look, replacing any earlier one of this type, so all settings for
    // a type have to go through one returned reference. The look keeps the style alive; giving the
    // test a new look ends the reference.
    ButtonCustomization& button(ButtonType type)
    {
        look->setButtonCustomization(std::make_shared<ButtonCustomization>(), type);
        return *look->getButtonCustomization(type);
    }

    // The object is made on first use, so a test without constraints presents with a null pointer.
    // Once a screen was presented with the object, later calls change that same shared object. A
    // second call for one element replaces its values whole and does not merge them.
    void constrain(UiObject element, const UiConstraints& values)
    {
        if (!constraints) {
            constraints = std::make_shared<UiCustomizationConstraints>();
        }
        constraints->setConstraints(element, values);
    }

    // QRect::bottom() is top + height - 1, hence the extra 1: a view with top 0 and height 10 has
    // bottom 9, and one below it at top 14 gives 14 - 9 - 1 = 4 free pixels. A name that is not
    // found counts as an empty rectangle at 0, so the result is still a number.
    int gap(const QString& above, const QString& below) const { return frame(below).top() - frame(above).bottom() - 1; }

    static CRes warning(const QString& uiType)
    {
        CRes cRes = native(uiType, "Код не подошёл.");
        cRes.challengeInfoTextIndicator = "Y";
        return cRes;
    }
};

TEST_F(NativeScreensTest, TheCodeIsSentAsTypedOneSecondAfterTheFirstClick)
{
    ASSERT_EQ(present(native("01")), "");
    // Nothing is typed yet, so this click starts no sending and brings up no cover.
    host.click("submitButton");
    EXPECT_FALSE(host.find("progressCover"));

    host.click("otp");
    host.type(" 12 ");
    // The first click with text starts the one-second wait; the clicks that follow, resend
    // included, add no call. The answer goes out at 1000 ms and not at 999, with both spaces of
    // the typed text kept.
    host.click("submitButton");
    host.click("submitButton");
    host.click("resendButton");
    EXPECT_TRUE(host.find("progressCover"));
    time.advance(999ms);
    EXPECT_EQ(actions->calls, QStringList());
    time.advance(1ms);
    EXPECT_EQ(actions->calls, QStringList{"data: 12 "});
    // A click after the sending is ignored too; the five seconds would let a second call come due.
    host.click("submitButton");
    time.advance(5s);
    EXPECT_EQ(actions->calls.size(), 1);
}

TEST_F(NativeScreensTest, WhatTheResponseLacksIsHidden)
{
    CRes cRes = native("01");
    ASSERT_EQ(present(cRes), "");
    const int textHeight = frame("challengeInfoText").height();

    // One half of each section is taken away: the why section keeps its label but loses its text,
    // the other keeps its text but loses its label. Either loss is enough to hide the button.
    cRes.resendInformationLabel = cRes.whyInfoText = cRes.expandInfoLabel = cRes.challengeInfoLabel = std::nullopt;
    // The indicator is case-sensitive: a small "y" shows no warning image, while the "Y" of
    // warning() does.
    cRes.challengeInfoTextIndicator = "y";
    ASSERT_EQ(showNext(cRes), "");
    for (const auto* name : {"resendButton", "whyInfoButton", "extInfoButton", "challengeInfoLabel", "warningImage"}) {
        EXPECT_FALSE(host.find(name)) << name;
    }
    EXPECT_EQ(frame("challengeInfoText").height(), textHeight + 20);
}

TEST_F(NativeScreensTest, ALongOptionTakesMoreLinesInsteadOfBeingCut)
{
    const QString longTitle = "Дебетовая карта, которую вы получили в отделении банка в прошлом году";
    CRes cRes = native("03");
    cRes.challengeSelectInfo = CRes::SelectInfo{{{"a", longTitle}}, {{"b", "Б"}}};
    ASSERT_EQ(present(cRes), "");
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        // Frames are read again on each pass, as turning the device lays the rows out anew. The
        // row below must start right after the long one, so a title that takes more lines pushes
        // it down and does not cover it.
        const QRect longRow = host.frameOf(host.findText(longTitle));
        const QRect shortRow = host.frameOf(host.findText("Б"));
        EXPECT_GT(longRow.height(), shortRow.height() + 10);
        EXPECT_EQ(shortRow.top(), longRow.bottom() + 1);
        EXPECT_LT(shortRow.bottom(), frame("nextButton").top());
        turnDevice();
    }
    // The click goes by the title, but the key "a" is what is sent.
    host.click(longTitle);
    host.click("Далее");
    time.advance(1s);
    EXPECT_EQ(actions->calls, QStringList{"data:a"});
}

TEST_F(NativeScreensTest, ALongToggleTitleTakesMoreLinesAndAHostsHeightIsKept)
{
    CRes cRes = native("01");
    cRes.whyInfoLabel = "Почему я должен подтверждать эту покупку кодом из СМС, если раньше было не нужно?";
    ASSERT_EQ(present(cRes), "");
    // The standard toggle height is 44 before the turn and 36 after it. The toggle with the short
    // title keeps it exactly, while the long title grows beyond it. The loop's second turn
    // restores the first size for the check below.
    for (const int height : {44, 36}) {
        SCOPED_TRACE(height);
        EXPECT_GT(frame("whyInfoButton").height(), height);
        EXPECT_EQ(frame("extInfoButton").height(), height);
        EXPECT_GE(frame("extInfoButton").top(), frame("whyInfoButton").bottom());
        turnDevice();
    }

    // A height from the host wins over the growth: the same long title now gets 30 pixels and no
    // more.
    constrain(UiObject::whyInfoButton, {.height = 30});
    ASSERT_EQ(present(cRes), "");
    EXPECT_EQ(frame("whyInfoButton").height(), 30);
}

TEST_F(NativeScreensTest, EveryInputKeepsOffTheLabelAboveItInBothForms)
{
    const std::pair<QString, QString> cases[] = {{"01", "otp"}, {"02", "tableView"}, {"04", "continueButton"}};
    for (const auto& [uiType, input] : cases) {
        ASSERT_EQ(present(native(uiType)), "");
        // Two turns per case, so the next case starts again in the first form.
        for (int turn = 0; turn < 2; ++turn) {
            EXPECT_GE(gap("challengeInfoLabel", input), 4) << uiType.toStdString() << " " << turn;
            turnDevice();
        }
    }
}

TEST_F(NativeScreensTest, OnlyAKeyboardWithAHeightLiftsTheScreen)
{
    ASSERT_EQ(present(native("01")), "");
    host.click("otp");
    settle();
    // Focus alone moves nothing; the lift comes with the notification and its frame.
    EXPECT_EQ(frame("toolBar").top(), 0);
    // The window is 390 by 844, so a keyboard at 544 with height 300 ends at its lower edge. The
    // turned window is 390 high, and 190 + 200 ends there as well.
    ui::keyboardNotifications().notify({ui::KeyboardEvent::willShow, {}, QRect(0, 544, 390, 300)});
    EXPECT_EQ(frame("toolBar").top(), -230);
    ui::keyboardNotifications().notify({ui::KeyboardEvent::willHide, {}, {}});
    EXPECT_EQ(frame("toolBar").top(), 0);

    turnDevice();
    ui::keyboardNotifications().notify({ui::KeyboardEvent::willShow, {}, QRect(0, 190, 844, 200)});
    EXPECT_EQ(frame("toolBar").top(), -200);
}

TEST_F(NativeScreensTest, ComingBackShowsTheAdditionalTextAlsoAfterTurningAwayAndBack)
{
    CRes cRes = warning("04");
    cRes.challengeAddInfo = "Нажмите «Продолжить».";
    ASSERT_EQ(present(cRes), "");
    // The turns come before the app is left, to prove that a screen laid out again still swaps its
    // text on return.
    turnDevice();
    turnDevice();
    EXPECT_EQ(frame("warningImage").width(), 45);

    leaveAndReturn();
    time.advance(5s);
    EXPECT_TRUE(host.shows(*cRes.challengeAddInfo));
    EXPECT_FALSE(host.find("warningImage"));
    // With the warning image gone, the text moves back to the left edge it shares with the button.
    EXPECT_EQ(frame("challengeInfoText").left(), frame("continueButton").left());
    // Coming back changes what is shown but does not continue the challenge by itself, even after
    // five seconds.
    EXPECT_EQ(actions->calls, QStringList());
}

TEST_F(NativeScreensTest, OpeningASectionScrollsToTheEndOfTheContent)
{
    // The scroll view gets 800 of these 856 pixels. Opening the section adds its 600 to the
    // content's 900, and the end of 1500 is reached at offset 1500 - 800 = 700.
    host.resize({390, 800 + 56});
    constrain(UiObject::whyInfo, {.height = 600});
    // A picture that differs from the standard arrows, so that the check on the open toggle proves
    // the host's image is used.
    const CustImageCustomization arrowUp{ResourceBundle("TDSChallengeResources"), "Warning"};
    look->setCustImageCustomization(std::make_shared<CustImageCustomization>(arrowUp), CustImageType::ARROW_UP);
    ASSERT_EQ(present(native("01")), "");
    auto* scrollView = host.find<ui::ScrollView>("sceneScrollView");
    // Fills the content up to exactly 900, whatever height the texts took. The screen is already
    // shown, so this relies on it reading the shared constraints again at the next layout.
    constrain(UiObject::extInfo, {.bottom = 900 - scrollView->contentSize().height()});
    scrollView->layoutIfNeeded();
    ASSERT_EQ(scrollView->contentSize().height(), 900);

    host.click("whyInfoButton");
    settle();
    EXPECT_EQ(scrollView->contentOffset(), 700);
    EXPECT_EQ(scrollView->contentSize().height(), 1500);

    turnDevice();
    turnDevice();
    auto* toggle = host.find<ShowInfoButtonButton>("whyInfoButton");
    // The section is still open after two turns; the click below closes it and takes the content
    // back to 900.
    EXPECT_EQ(toggle->arrow(), challengeImage("Warning"));
    host.click(toggle);
    settle();
    EXPECT_EQ(toggle->arrow(), challengeImage("ArrowDown"));
    EXPECT_EQ(scrollView->contentSize().height(), 900);
}

TEST_F(NativeScreensTest, TheHostsConstraintsReplaceSpacingsAndSizes)
{
    // The text begins where the image's space ends: 7 + 30 + 3 = 40.
    constrain(UiObject::warningImage, {.leading = 7, .trailing = 3, .width = 30});
    constrain(UiObject::challengeInfoText, {.bottom = 31});
    constrain(UiObject::challengeInfoLabel, {.top = 1, .bottom = 33});
    constrain(UiObject::tableView, {.bottom = 2, .height = 40});
    constrain(UiObject::nextButton, {.leading = 50, .trailing = 60, .top = 35, .height = 70});
    ASSERT_EQ(present(warning("03")), "");

    EXPECT_EQ(frame("challengeInfoText").left(), 40);
    // Where both neighbours set a spacing, the larger one holds and they are not added: 31 against
    // the label's top of 1 gives 31, and the button's 35 against the table's bottom of 2 gives 35.
    // The 33 stands alone, as the table sets no top.
    EXPECT_EQ(gap("challengeInfoText", "challengeInfoLabel"), 31);
    EXPECT_EQ(gap("challengeInfoLabel", "tableView"), 33);
    EXPECT_EQ(gap("tableView", "nextButton"), 35);
    // The width is what the margins leave of 390: 390 - 50 - 60 = 280. The top is taken from the
    // frame itself and so is not checked here.
    EXPECT_EQ(frame("nextButton"), QRect(50, frame("nextButton").top(), 280, 70));

    ASSERT_EQ(frame("tableView").height(), 40);
    // Clicked in the order c, a, yet sent as "a,c": the answer follows the order of the options.
    host.click("В");
    host.click("А");
    host.click("nextButton");
    time.advance(1s);
    EXPECT_EQ(actions->calls, QStringList{"data:a,c"});
}

TEST_F(NativeScreensTest, AWarningTakesTheHostsWordsAndColours)
{
    const auto text = std::make_shared<CustTextCustomization>(ui::Color(Qt::blue), ui::Color(Qt::yellow), "System", 20);
    text->setCustomText("Код не подошёл.", "Попробуйте снова.");
    look->setCustTextCustomization(text, CustTextViewType::CHALLENGE_INFO_TEXT);
    // The warning's colour replaces the text colour alone; background, font and the replaced
    // wording still come from the text's own style. The next response without a warning gets blue
    // again.
    look->setCustWarning(std::make_shared<CustWarning>(CustWarning{.isShowIndicator = false, .textColor = Qt::red}));
    ASSERT_EQ(present(warning("01")), "");

    const auto* label = host.find<ui::Label>("challengeInfoText");
    EXPECT_EQ(label->text(), "Попробуйте снова.");
    EXPECT_EQ(label->textColor(), ui::Color(Qt::red));
    EXPECT_EQ(label->backgroundColor(), ui::Color(Qt::yellow));
    EXPECT_EQ(label->font().pixelSize(), 20);
    EXPECT_FALSE(host.find("warningImage"));

    ASSERT_EQ(showNext(native("01")), "");
    EXPECT_EQ(host.find<ui::Label>("challengeInfoText")->textColor(), ui::Color(Qt::blue));
}

TEST_F(NativeScreensTest, EachButtonTypeStylesItsOwnButton)
{
    const std::tuple<ButtonType, QString, QString> cases[] = {
        {ButtonType::CANCEL, "05", "cancel"},
        {ButtonType::CUST_WHY_INFO, "02", "whyInfo"},
        {ButtonType::CUST_EXT_INFO, "04", "extInfo"},
        {ButtonType::SUBMIT, "01", "submit"},
        {ButtonType::RESEND, "01", "resend"},
        {ButtonType::CONTINUE, "04", "continue"},
        {ButtonType::NEXT, "02", "next"},
        {ButtonType::NEXT, "03", "next"},
    };
    for (const auto& [type, uiType, name] : cases) {
        // A new look on each pass leaves one styled type. Its unknown font makes present() fail,
        // and the message names the button that took the style, which ties the type to the button.
        // The UI type picks a screen for that button; NEXT is tried on two.
        look = std::make_shared<UiCustomization>();
        button(type).setTextFontName("Nonesuch");
        EXPECT_EQ(present(native(uiType)), "Failed on apply UI customization to challenge controller: Can not find "
                                               + name + " button with name Nonesuch");
    }
}

TEST_F(NativeScreensTest, ThePressedColourOutlastsAShortTapAndTheButtonKeepsItsOwn)
{
    button(ButtonType::SUBMIT).setCustHighlitedColor(Qt::green);
    // Both types are set to show which wins: the submit button turns VERIFY's red when pressed,
    // not SUBMIT's green.
    button(ButtonType::VERIFY).setCustHighlitedColor(Qt::red);
    ASSERT_EQ(present(native("01")), "");
    auto* submit = host.find<ChallengeButton>("submitButton");
    const ui::Color own = submit->backgroundColor();

    host.click(submit);
    // The click presses and releases at once, yet the colour holds until 200 ms have passed.
    // Nothing was typed, so no sending disturbs the button meanwhile.
    time.advance(199ms);
    EXPECT_EQ(submit->backgroundColor(), ui::Color(Qt::red));
    time.advance(1ms);
    EXPECT_EQ(submit->backgroundColor(), own);
}

TEST_F(NativeScreensTest, ABanksOwnLookFitsInBothAppearances)
{
    // The first colour is for the light appearance, the second for the dark one.
    const ui::Color ink(QColor("#333333"), QColor("#F6F7F8"));
    const auto labels = std::make_shared<LabelCustomization>();
    labels->setHeadingTextFontName("Inter-SemiBold");
    labels->setHeadingTextFontSize(30);
    labels->setHeadingTextColor(ink);
    look->setLabelCustomization(labels);
    for (const auto type : {ButtonType::SUBMIT, ButtonType::RESEND, ButtonType::CANCEL}) {
        ButtonCustomization& style = button(type);
        style.setBackgroundColor(QColor("#FFDD2D"));
        style.setTextColor(QColor("#333333"));
        style.setTextFont("System", 17);
        style.setCornerRadius(16);
    }
    const auto box = std::make_shared<TextBoxCustomization>();
    box->setCornerRadius(16);
    box->setBorderColor({QColor("#C7C9CC"), QColor("#333333")});
    look->setTextBoxCustomization(box);
    const auto toolbar = std::make_shared<ToolbarCustomization>();
    toolbar->setBackgroundColor({Qt::white, Qt::black});
    toolbar->setHeaderText("Подтверждение");
    toolbar->setButtonText("Отменить");
    look->setToolbarCusomization(toolbar);
    ASSERT_EQ(present(native("01")), "");

    EXPECT_EQ(host.find<ui::Label>("challengeInfoHeader")->font().weight(), QFont::DemiBold);
    EXPECT_EQ(host.find<ui::View>("otp")->cornerRadius(), 16);
    EXPECT_FALSE(dynamic_cast<ui::Label&>(*host.findText("Подтверждение")).isTruncated());
    host.saveScreen("tds-text-customized");
    // The screen is not presented again: colours given as pairs must follow the switch by
    // themselves. The pixel at (2, 2) lies on the toolbar, whose dark colour is black.
    ui::overrideAppearance(*host.widget(), ui::Appearance::dark);
    host.saveScreen("tds-text-customized-dark");
    EXPECT_EQ(host.widget()->grab().toImage().pixelColor(2, 2), QColor(Qt::black));
}

} // namespace

} // namespace parvelo::tds
