/*
 * Drives the payment schedule screen in a hosted window and checks what a customer meets there:
 * texts, positions, pixel colours and keyboard reach. A test first sets what the sandbox or the
 * order will supply, then opens the screen, acts on widgets by name and measures their frames in
 * window coordinates. Colours are read from a fresh picture of the window, and where something
 * moves the animations are finished before anything is measured. The helpers ahead of the tests
 * turn pictures and frames into values that compare exactly and print readably on failure.
 */
#include "ParveloSDK/Theme/Controls/ScreenChrome.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleDetailsView.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleItemCell.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleStyle.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/drawing/SystemColors.h"
#include "platform/ui/scrolling/OverflowFade.h"
#include "tests/workflows/schedule/ScheduleFixture.h"

#include <QAccessible>
#include <algorithm>
#include <array>
#include <gmock/gmock.h>
#include <ostream>
#include <string>

namespace parvelo::test {
namespace {

using ::testing::IsSupersetOf;

class ScheduleScreenTest : public ScheduleFixture {
protected:
    // Grabs the whole window on every call, so the colour is current, and adds the point to the
    // widget's top left corner. The point is therefore relative to the widget, which has to exist
    // and lie inside the window.
    QColor colorAt(const QString& widget, QPoint point)
    {
        return host.widget()->grab().toImage().pixelColor(host.frameOf(host.find(widget)).topLeft() + point);
    }

    /// The ring's colours in the middle of each quarter, clockwise from the top.
    std::vector<QColor> ring(int number)
    {
        // The points mirror each other in a square 40 pixels wide: 7 from one edge is 32 from the
        // other, as 39 - 7 = 32. They run top right, bottom right, bottom left, top left, so index
        // 0 is the quarter that the first payment fills.
        std::vector<QColor> colors;
        for (const QPoint point : {QPoint(32, 7), QPoint(32, 32), QPoint(7, 32), QPoint(7, 7)})
            colors.push_back(colorAt(QString("paymentIcon%1").arg(number), point));
        return colors;
    }

    // Polls until the picture has arrived, since the icon stands blank while it loads. Call it
    // once the preview is up, because the widget found is used at once. ASSERT_TRUE needs a
    // function returning void, and its failure leaves this helper only.
    void waitForStoreIcon()
    {
        ASSERT_TRUE(waitFor([this] { return !host.find<ui::ImageView>("storeIcon")->image().isNull(); }));
    }
};

/// The logo and the close button of the screen on top, in the window's coordinates.
struct Header {
    QRect logo;
    QRect close;

    // Lets one EXPECT_EQ compare both parts; each rectangle must match in position and in size.
    bool operator==(const Header&) const = default;
};

std::string describe(const QRect& rect)
{
    return QString("(%1, %2) %3×%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Header. Without it a failed comparison would print the bytes of the struct.
void PrintTo(const Header& header, std::ostream* out)
{
    *out << "logo at " << describe(header.logo) << ", close at " << describe(header.close);
}

Header headerOf(const HostWindow& host)
{
    return {host.frameOf(host.find("navigationLogo")), host.frameOf(host.find("navigationRight"))};
}

/// How many pixels of the focus ring's colour each side of the frame holds: top, bottom, left, right.
std::array<int, 4> ringOnSides(const HostWindow& host, const QRect& frame)
{
    const QImage picture = host.widget()->grab().toImage();
    // The match below is exact, so a pixel blended with its surroundings does not count as part of
    // the ring.
    const QColor ring = ui::colors::systemBlue().light();
    const auto count = [&](QPoint from, QPoint step, int length) {
        int found = 0;
        for (int i = 0; i < length; ++i) {
            const QPoint point = from + i * step;
            // A point outside the window adds nothing. That is how a ring cut by the window's edge
            // shows: its side gets a lower count than the side opposite.
            found += picture.rect().contains(point) && picture.pixelColor(point) == ring ? 1 : 0;
        }
        return found;
    };
    // The ring's stroke is two pixels wide along the frame's inner edge; its middle row or column lies one in.
    return {count(frame.topLeft() + QPoint(0, 1), {1, 0}, frame.width()),
            count(frame.bottomLeft() - QPoint(0, 1), {1, 0}, frame.width()),
            count(frame.topLeft() + QPoint(1, 0), {0, 1}, frame.height()),
            count(frame.topRight() - QPoint(1, 0), {0, 1}, frame.height())};
}

MATCHER_P(IsVeiled, color, "")
{
    // Half way from the colour to white, channel by channel. A full channel of 61 has to come out
    // near (61 + 255) / 2 = 158, so 156 to 160 pass; the slack of 2 absorbs rounding.
    const auto isHalfway = [](int actual, int full) { return std::abs(actual - (full + 255) / 2) <= 2; };
    return isHalfway(arg.red(), color.red()) && isHalfway(arg.green(), color.green())
           && isHalfway(arg.blue(), color.blue());
}

TEST_F(ScheduleScreenTest, SpinnerGivesWayToThePreview)
{
    // Holding the answer back keeps the screen loading, so the spinner can be seen before the
    // release lets the preview in.
    sandbox.script("configuration", {.held = true});
    open();
    EXPECT_TRUE(host.find("scheduleLoader"));
    EXPECT_FALSE(host.find("schedulePay"));

    sandbox.release("configuration");
    ASSERT_TRUE(waitForText("График платежей"));
    waitForStoreIcon();
    host.saveScreen("schedule-preview");

    EXPECT_FALSE(host.find("scheduleLoader"));
    EXPECT_FALSE(host.find("scheduleLogout"));
    // The second text is the first of four equal parts: 12 490 / 4 = 3 122,50.
    EXPECT_THAT(host.texts(), IsSupersetOf({"12 490 ₽", "3 122,50 ₽", "Продолжить"}));
    // Three lines, one of three mugs: five items.
    EXPECT_TRUE(host.shows("5 товаров・Тёплый дом") || host.shows("5 товаров · Тёплый дом"));

    const QColor active = ProductPalette::paymentCircleActive;
    const QColor inactive = ProductPalette::paymentCircleInactive;
    // The number of filled quarters follows the payment's number: one for the first, three for the
    // third. The first is drawn in full colour, the third is faded, filled and empty quarters
    // alike.
    EXPECT_EQ(ring(1), (std::vector{active, inactive, inactive, inactive}));
    EXPECT_THAT(ring(3),
                ::testing::ElementsAre(IsVeiled(active), IsVeiled(active), IsVeiled(active), IsVeiled(inactive)));
}

TEST_F(ScheduleScreenTest, PartnerColorPaintsTheArcsAndThePayButton)
{
    // Has to come before the screen is opened, so that the configuration it loads already carries
    // the colour.
    sandbox.setSwitch("configuration", "overrides", QJsonObject{{"partnerColor", "#3D5AFE"}});
    signIn(phones::scored);
    openLoaded();
    waitForStoreIcon();
    host.click("itemsHeader");
    host.saveScreen("schedule-signed-in");

    EXPECT_THAT(host.texts(), IsSupersetOf({"Анна, ваш график платежей", "Оплатить 3 122,50 ₽",
                                            "Выйти из профиля (Анна)"}));
    // The first quarter is the filled one, so it takes the partner's colour in place of the
    // palette's active one.
    EXPECT_EQ(ring(1).front(), QColor(0x3D5AFE));
    EXPECT_EQ(colorAt("schedulePay", {20, 20}), QColor(0x3D5AFE));
}

TEST_F(ScheduleScreenTest, AStoreIconThatCannotBeLoadedLeavesNoGapBeforeTheTotal)
{
    // Of the addresses below only the third points at this server, so the certificate does not
    // affect how the other icons fail.
    sandbox.presentCertificate("suggestions", ServerCertificate::unknownRoot);
    const struct {
        const char* name;
        QString url;
    } icons[] = {
        {"an address that is not found", sandbox.url("configuration", "/icons/ios/Nowhere.png")},
        {"a page that is no image", sandbox.url("configuration", "/placeholder.html")},
        {"a server under a root that is not trusted", sandbox.url("suggestions", "/icons/ios/Store.png")},
        {"no server at all", "https://127.0.0.1:1/Store.png"},
    };
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.name);
        sandbox.setSwitch("configuration", "overrides", QJsonObject{{"storeIconUrl", icon.url}});
        openLoaded();
        // Shown blank as long as it loads, and then hidden.
        EXPECT_TRUE(waitFor([this] { return host.find("itemsHeader") && !host.find("storeIcon"); }));
        // The header may still be moving after the icon is hidden; its frame counts only once it
        // has settled.
        finishAnimations();
        const QRect header = host.frameOf(host.find("itemsHeader"));
        // With the icon gone the total must begin right at the inset. Space still kept for the
        // icon would push its left edge further right.
        EXPECT_EQ(host.frameOf(host.findText("12 490 ₽")).left(), header.left() + ScheduleStyle::sideInset);
    }
    host.saveScreen("schedule-without-store-icon");
}

TEST_F(ScheduleScreenTest, CustomerWithoutANameLeavesNoGapInTheTexts)
{
    // Without a name the title loses its "name, " beginning and the logout loses its brackets,
    // instead of showing them empty.
    signIn(phones::newCustomer);
    openLoaded();

    EXPECT_THAT(host.texts(), IsSupersetOf({"График платежей", "Оплатить 3 122,50 ₽", "Выйти из профиля"}));
}

TEST_F(ScheduleScreenTest, ItemsStartCollapsedAndStayOpenAcrossAReload)
{
    // The tags in the first name must appear letter for letter, which shows that names are not
    // rendered as markup. The quantities 3 + 1 give the "4 товара" of the header, and 3 x 99,90
    // gives the line total of 299,70.
    configuration.order.items = {
        {.name = "<b>x</b>", .quantity = 3, .price = Decimal::fromKopecks(9'990)},
        {.name = "Очень длинное название товара, которое никак не помещается в строку",
         .quantity = 1,
         .price = 1'250'000},
    };
    openLoaded();
    EXPECT_FALSE(host.shows("<b>x</b>"));
    EXPECT_TRUE(host.shows("4 товара・") || host.shows("4 товара · "));
    // A reader spells the wide dot out by its name: the header and its caption are read with the one every font draws.
    const QAccessibleInterface* header = QAccessible::queryAccessibleInterface(host.find("itemsHeader"));
    EXPECT_TRUE(header->text(QAccessible::Name).contains("4 товара · "));
    for (int index = 0; index < header->childCount(); ++index)
        EXPECT_FALSE(header->child(index)->text(QAccessible::Name).contains(u'・'));
    // Remembered while folded, as the measure for the end of the test: folding again has to bring
    // the payments back to exactly this height.
    const int collapsedTop = host.frameOf(host.find("paymentIcon1")).top();

    host.click("itemsHeader");
    finishAnimations();
    // Loads the preview again while the list is open; the rows expected next prove that the reload
    // did not fold it.
    presenter->showSchedulePreview();
    host.saveScreen("schedule-items");
    EXPECT_THAT(host.texts(), IsSupersetOf({"1.", "<b>x</b>", "3 x 99,90 ₽", "299,70 ₽", "2."}));
    EXPECT_GT(host.frameOf(host.find("paymentIcon1")).top(), host.frameOf(host.findText("1 x 1 250 000 ₽")).bottom());

    host.click("itemsHeader");
    finishAnimations();
    runMainLoop();
    EXPECT_FALSE(host.shows("<b>x</b>"));
    EXPECT_EQ(host.frameOf(host.find("paymentIcon1")).top(), collapsedTop);
}

TEST_F(ScheduleScreenTest, ALongBasketBuildsOnlyTheRowsInSight)
{
    constexpr int lines = 10'000;
    configuration.order.items.clear();
    for (int line = 1; line <= lines; ++line)
        configuration.order.items.push_back({.name = QString("Товар %1").arg(line), .quantity = 1, .price = 100});
    // Keeps the total in step with the lines: 10 000 lines at 100 make 1 000 000, and a quarter of
    // that is the 250 000 ₽ looked for at the end of the list.
    configuration.order.amount = 100 * lines;
    openLoaded();
    // Runs the main loop before counting, so that rows queued for building or removal are settled,
    // then counts the cells that exist at all, whether visible or not.
    const auto builtRows = [this] {
        runMainLoop();
        // Without moc, `findChildren` cannot tell the type.
        return std::ranges::count_if(host.widget()->findChildren<QWidget*>(),
                                     [](QWidget* child) { return dynamic_cast<ScheduleItemCell*>(child); });
    };
    const auto top = [this](const QString& text) { return host.frameOf(host.findText(text)).top(); };
    EXPECT_EQ(builtRows(), 0) << "a folded list builds nothing";

    host.click("itemsHeader");
    finishAnimations();
    host.saveScreen("schedule-long-basket-open");
    // The row height below is measured between these two rows, and top uses what it finds without
    // a check, so both must exist first.
    ASSERT_TRUE(host.findText("Товар 1") && host.findText("Товар 2"));
    EXPECT_TRUE(host.shows("10000 товаров"));
    EXPECT_LT(builtRows(), 50);
    const int rowHeight = top("Товар 2") - top("Товар 1");
    // The reference for the jumps below: after a scroll by whole rows, another row has to stand at
    // exactly this height.
    const int thirdRowTop = top("Товар 3");
    const QPoint overItems(200, 500);

    // Ten turns of 500 rows move the list by 5 000 rows, so row 3 + 5 000 = 5 003 must land where
    // row 3 stood. An error in the height of unbuilt rows would add up over this distance and show
    // here.
    for (int turn = 0; turn < 10; ++turn)
        host.scroll(overItems, 500 * rowHeight);
    host.saveScreen("schedule-long-basket-middle");
    ASSERT_TRUE(host.findText("Товар 5003"));
    EXPECT_EQ(top("Товар 5003"), thirdRowTop);
    EXPECT_THAT(host.texts(), IsSupersetOf({"5003.", "1 x 100 ₽"}));
    EXPECT_FALSE(host.findText("Товар 3"));
    EXPECT_LT(builtRows(), 50);

    // Asks for more than is left, about twice the remaining rows, so the scroll has to stop at the
    // end, where the payments follow the last row.
    host.scroll(overItems, lines * rowHeight);
    host.saveScreen("schedule-long-basket-end");
    ASSERT_TRUE(host.findText("Товар 10000") && host.find("paymentIcon1"));
    EXPECT_GT(host.frameOf(host.find("paymentIcon1")).top(), host.frameOf(host.findText("Товар 10000")).bottom());
    // The longest number must fit its column whole, and the names of rows 9999 and 10000 must
    // still line up although their numbers differ in length.
    EXPECT_FALSE(dynamic_cast<ui::Label*>(host.findText("10000."))->isTruncated());
    EXPECT_EQ(host.frameOf(host.findText("Товар 10000")).left(), host.frameOf(host.findText("Товар 9999")).left());
    EXPECT_TRUE(host.shows("250 000 ₽"));

    // Overshoots the other way; stopping at the start puts row 3 back at its first position.
    host.scroll(overItems, -lines * rowHeight);
    EXPECT_EQ(top("Товар 3"), thirdRowTop);
    // Row 20 is built only if the rows in sight are worked out again when the window grows without
    // a scroll.
    host.resize({phoneSize.width(), 2 * phoneSize.height()});
    EXPECT_TRUE(host.findText("Товар 20")) << "a taller window shows more rows";
    host.click("itemsHeader");
    finishAnimations();
    EXPECT_EQ(builtRows(), 0) << "folding lets the rows go";
    EXPECT_TRUE(host.find("paymentIcon4"));
}

TEST_F(ScheduleScreenTest, InTheSmallestWindowTheKeysReachTheLastPartAndAFadeShowsWhatLiesBeyond)
{
    host.resize({320, 568});
    openLoaded();
    const auto children = host.widget()->findChildren<QWidget*>();
    const auto* details = dynamic_cast<ScheduleDetailsView*>(
        *std::ranges::find_if(children, [](QWidget* child) { return dynamic_cast<ScheduleDetailsView*>(child); }));
    // True if a visible fade sits at the given edge. The type is asked with dynamic_cast, as
    // findChildren cannot tell it here.
    const auto fadeShows = [&](Qt::Edge edge) {
        return std::ranges::any_of(details->findChildren<QWidget*>(), [&](QWidget* child) {
            const auto* fade = dynamic_cast<ui::OverflowFade*>(child);
            return fade && fade->edge() == edge && fade->isVisible();
        });
    };
    // The frame of the details view serves as the visible area. A part is in sight only if its
    // whole frame lies inside, so a payment cut at the edge counts as hidden.
    const QRect viewport = host.frameOf(details);
    const auto inSight = [&](const char* name) { return viewport.contains(host.frameOf(host.find(name))); };
    // The rest of the test proves something only if the content overflows, hence an assertion that
    // ends it here.
    ASSERT_FALSE(inSight("paymentIcon4")) << "the window is tall enough to show every part";
    EXPECT_TRUE(fadeShows(Qt::BottomEdge));
    EXPECT_FALSE(fadeShows(Qt::TopEdge));
    host.saveScreen("schedule-smallest-window");

    host.press(Qt::Key_Down);
    EXPECT_TRUE(fadeShows(Qt::TopEdge)) << "Down scrolls from wherever the focus is";
    // Pages down no more than three times and stops once the last payment is in sight, so the test
    // does not depend on how far one page goes.
    for (int presses = 0; presses < 3 && !inSight("paymentIcon4"); ++presses)
        host.press(Qt::Key_PageDown);
    host.saveScreen("schedule-smallest-window-scrolled");
    EXPECT_TRUE(inSight("paymentIcon4"));
    host.press(Qt::Key_End);
    EXPECT_FALSE(fadeShows(Qt::BottomEdge));

    host.press(Qt::Key_Home);
    EXPECT_TRUE(inSight("paymentIcon1"));
    EXPECT_FALSE(fadeShows(Qt::TopEdge));

    // The scroll keys must not have taken Return away from the pay button.
    host.press(Qt::Key_Return);
    EXPECT_TRUE(waitForOutcome()) << "Return still works the pay button";
}

TEST_F(ScheduleScreenTest, TheHeaderSitsWhereItDoesOnASheetStackedOverItAndWholeInsideTheWindow)
{
    openLoaded();
    const struct {
        const char* name;
        QSize window;
    } windows[] = {
        {"a window of the sheet's own size", phoneSize},
        {"a desktop window", desktopSize},
        {"the smallest phone", {320, 568}},
    };
    for (const auto& each : windows) {
        SCOPED_TRACE(each.name);
        host.resize(each.window);
        const Header schedule = headerOf(host);
        // A rectangle from the origin with the window's size, the same coordinates that the
        // header's frames use.
        const QRect window({}, each.window);
        EXPECT_TRUE(window.contains(schedule.logo)) << describe(schedule.logo);
        EXPECT_TRUE(window.contains(schedule.close)) << describe(schedule.close);

        // A bare controller with the shared chrome stands in for a following sheet. While it is on
        // top headerOf reads its header, and equality means that logo and close button do not jump
        // between the two screens.
        const auto next = std::make_shared<ui::ViewController>();
        applyScreenChrome(*next, [] {});
        const auto stacked = std::make_shared<GlobalNavigationController>(next);
        host.topViewController()->present(stacked, true);
        finishAnimations();
        EXPECT_EQ(headerOf(host), schedule);
        // The sheet has to be gone before the focus is tested, so that the name leads to the
        // schedule's own close button again.
        stacked->dismiss(false);
        finishAnimations();

        auto* close = host.find("navigationRight");
        // Tab is pressed at most five times, so a button that cannot be reached fails the
        // assertion instead of looping forever.
        for (int tab = 0; tab < 5 && !close->hasFocus(); ++tab)
            host.press(Qt::Key_Tab);
        ASSERT_TRUE(close->hasFocus());
        const auto [top, bottom, left, right] = ringOnSides(host, schedule.close);
        host.saveScreen(QString("schedule-close-focused-%1x%2").arg(each.window.width()).arg(each.window.height()));
        // Equal counts alone would also hold for a ring that is not drawn at all, 0 == 0, so each
        // pair is first required to cover more than half a side.
        EXPECT_GT(top, schedule.close.width() / 2);
        EXPECT_EQ(top, bottom) << "the ring is cut at the top";
        EXPECT_GT(left, schedule.close.height() / 2);
        EXPECT_EQ(left, right) << "the ring is cut at the right";
    }
}

} // namespace
} // namespace parvelo::test
