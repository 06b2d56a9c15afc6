/*
 * Checks card rows and the small card picture by colour, taps and geometry, and the two carousel
 * layouts by pure arithmetic on rectangles. The view tests run in the hosted text screen, while
 * the layout tests need no window and compare the returned frames and offsets.
 */
#include "kits/acquiring/ui/card-input/layouts/CenterFlowLayout.h"
#include "kits/acquiring/ui/card-input/layouts/CollectionViewCenteredFlowLayout.h"
#include "kits/acquiring/ui/card-input/rules/PaymentSystemImageResolver.h"
#include "kits/acquiring/ui/card-input/views/CollectionCell.h"
#include "kits/acquiring/ui/card-input/views/DynamicIconCardView.h"
#include "kits/acquiring/ui/card-input/views/PaymentCardView.h"
#include "tests/platform/text/TextScreenFixture.h"

#include <gtest/gtest.h>

namespace parvelo::acquiring {

using CardViews = test::TextScreenFixture;

TEST_F(CardViews, ACardRowDarkensWhilePressedAndTakesTheTap)
{
    CollectionCell<PaymentCardView>* row = nullptr;
    // The prefixes resolve to five different payment systems, so the saved picture shows all their
    // marks. The pointer is left on the last row, which is the one pressed below.
    for (const QString prefix : {"4", "5", "6", "2200", "62"}) {
        row = add<CollectionCell<PaymentCardView>>();
        row->configure({"*1234", "01/27", PaymentSystemImageResolver::resolve(prefix)});
    }
    int taps = 0;
    row->onTap = [&taps] { ++taps; };
    const QPoint middle = host.frameOf(row).center();

    host.mouseDown(middle);
    host.saveScreen("acquiring-card-rows");
    EXPECT_EQ(row->backgroundColor().light().alpha(), 0x14);

    host.mouseUp(middle);
    // The dark colour fades after the release, so the alpha is read once the animation is over.
    test::finishAnimations();
    EXPECT_EQ(row->backgroundColor().light().alpha(), 0);
    EXPECT_EQ(taps, 1);
}

TEST_F(CardViews, TheBadgeKeepsToTheLowerRightCorner)
{
    DynamicIconCardView card;
    // The frames are set during layout, so it is forced before they are read.
    card.layoutIfNeeded();

    EXPECT_EQ(card.paymentSystemBadgeView().geometry(), QRect(24, 15, 12, 7));
    EXPECT_EQ(card.paymentSystemBadgeImageView().geometry(), QRect(24, 13, 13, 13));
}

TEST(CentredLayouts, EveryLineIsCentredOnItsOwn)
{
    const LayoutAttributes header{.frame = {0, 0, 300, 20}, .isCell = false};
    const std::vector<LayoutAttributes> elements{
        {{0, 20, 50, 40}}, {{60, 20, 50, 40}}, {{120, 20, 50, 40}}, {{0, 60, 50, 40}}, header};
    CollectionViewCenteredFlowLayout layout;

    QList<double> starts;
    for (const LayoutAttributes& element : layout.layoutAttributesForElements(elements, {300, 200})) {
        starts << element.frame.x();
    }
    // The header comes first and unmoved. The first line spans 170 of 300, so it starts at (300 -
    // 170) / 2 = 65, and the lone cell below it at (300 - 50) / 2 = 125.
    EXPECT_EQ(starts, QList<double>({0, 65, 125, 185, 125}));

    layout.scrollDirection = Qt::Horizontal;
    layout.sectionInset = {0, 20, 0, 0};
    // The inset leaves 20 to 200 of the height, and a cell 40 high is centred there at 20 + (180 -
    // 40) / 2 = 90.
    EXPECT_EQ(layout.layoutAttributesForElements(elements, {300, 200}).at(1).frame, QRectF(0, 90, 50, 40));
}

TEST(CentredLayouts, ASwipeCentresTheNeighbourAndAnInsertionMovesNothing)
{
    const std::vector<QRectF> items{{0, 0, 100, 40}, {100, 0, 100, 40}, {200, 0, 100, 40}};
    CenterFlowLayout layout;

    // At offset 0 the middle of the view is 150, the centre of the second item. A swipe goes to
    // the centres at 50 or 250, hence -100 or 100.
    EXPECT_EQ(layout.targetContentOffset({}, {-1, 0}, items, 300), QPointF(-100, 0));
    EXPECT_EQ(layout.targetContentOffset({}, {1, 0}, items, 300), QPointF(100, 0));
    // Without speed, a middle at 180 goes on to the item centred at 250, although 150 is nearer.
    EXPECT_EQ(layout.targetContentOffset({30, 0}, {}, items, 300), QPointF(100, 0));

    EXPECT_EQ(layout.prepareLayout({300, 40}, {10, 0}), QPointF(10, 0));
    layout.insertingTopCells = true;
    // The content grew from 300 to 500, so the offset grows by the same 200 and the visible cells
    // stay in place.
    EXPECT_EQ(layout.prepareLayout({500, 40}, {10, 0}), QPointF(210, 0));
}

} // namespace parvelo::acquiring
