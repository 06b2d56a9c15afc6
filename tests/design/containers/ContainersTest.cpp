/*
 * Checks that container views pass list events, geometry and touches on to the right child. Row
 * records the calls it receives, and named tap targets record which view got a click, so the tests
 * compare whole sequences. Expected frames follow from insets given as left, top, right, bottom.
 */
#include "kits/design/cells/BRMCollectionViewContainerCellBase.h"
#include "kits/design/cells/BRMTableViewContainerCellBase.h"
#include "kits/design/cells/TypeName.h"
#include "kits/design/containers/BRMStackViewContainer.h"
#include "kits/design/views/PassthroughView.h"
#include "kits/design/views/ViewContainer.h"
#include "platform/ui/controls/Control.h"
#include "tests/platform/text/TextScreenFixture.h"

#include <gtest/gtest.h>

namespace parvelo::design {

namespace {

struct Row : ui::View {
    using ConfigurationModel = QString;

    void configure(const QString& model) { events << model; }
    QString reuseId() const { return typeNameWithoutModule(typeid(*this)); }
    void prepareForReuse() { events << "reuse"; }
    void setSelection(bool selected) { events << (selected ? "selected" : "deselected"); }
    void setDisabled(bool disabled) { events << (disabled ? "disabled" : "enabled"); }

    QStringList events;
};

class ContainersTest : public test::TextScreenFixture {
protected:
    ui::Control* addTarget(QWidget* parent, const QRect& frame, const QString& name)
    {
        auto* control = new ui::Control(parent);
        control->setGeometry(frame);
        // The name is captured by value because the tap comes long after the argument is gone.
        control->onTap = [this, name] { taps << name; };
        control->show();
        return control;
    }

    QStringList taps;
};

TEST_F(ContainersTest, CellsForwardTheListsEventsToTheirViews)
{
    auto* row = add<BRMTableViewContainerCellBase<Row>>();
    row->setInsets({1, 2, 3, 4});
    row->configure("Анна");
    row->setSelected(true);
    row->prepareForReuse();
    auto* item = add<BRMCollectionViewContainerCellBase<Row>>();
    item->setSelection(false);
    item->setDisabled(true);
    settle();

    EXPECT_EQ(row->containedView()->events, QStringList({"Анна", "selected", "reuse"}));
    EXPECT_EQ(item->containedView()->events, QStringList({"deselected", "disabled"}));
    // The 300 by 44 cell loses 1 + 3 in width and 2 + 4 in height.
    EXPECT_EQ(row->containedView()->geometry(), QRect(1, 2, 296, 38));
    EXPECT_EQ(row->reuseIdentifier(), "Row");
    EXPECT_EQ(typeNameWithoutModule(typeid(ViewContainer<Row>)), "ViewContainer<Row>");
    EXPECT_EQ(typeNameWithoutModule(typeid(ViewContainer<Row>), true), "ViewContainer");
}

TEST_F(ContainersTest, PinnedViewsFollowAParentWithOrWithoutALayout)
{
    for (const bool hasLayout : {false, true}) {
        auto* parent = add<ui::View>();
        if (hasLayout) {
            new QVBoxLayout(parent);
        }
        auto* back = new ui::View(parent);
        auto* front = new ui::View(parent);
        pinToSuperview(*back);
        pinToSuperview(*front, {1, 2, 3, 4});
        settle();
        // Resizing after pinning shows that the views keep following the parent, not just that
        // they were placed once: 200 - 4 = 196 and 30 - 6 = 24.
        parent->resize(200, 30);

        EXPECT_EQ(back->geometry(), QRect(0, 0, 200, 30));
        EXPECT_EQ(front->geometry(), QRect(1, 2, 196, 24));
    }
}

TEST_F(ContainersTest, APassthroughViewKeepsOnlyItsChildrensTouches)
{
    addTarget(page, page->rect(), "behind");
    auto* cover = add<PassthroughView>(200);
    addTarget(cover, {0, 0, 50, 50}, "child");

    host.clickAt({30, 30});
    // This point is inside the cover but outside its child, so the click falls through to the view
    // behind.
    host.clickAt({200, 150});

    EXPECT_EQ(taps, QStringList({"child", "behind"}));
}

TEST_F(ContainersTest, AStackFillsItsHeightAndMayLetTouchesThroughItsTopInset)
{
    addTarget(page, page->rect(), "behind");
    auto* container = add<BRMStackViewContainer>(400);
    container->setContentInset({0, 100, 0, 34});
    for (const char* name : {"first", "second"}) {
        auto* row = addTarget(container, {}, name);
        row->setFixedHeight(56);
        // Inserting at the current number of content views keeps the placeholder last, where it
        // fills the remaining height: 400 - 134 of insets - 112 of rows = 154.
        container->stackView()->insertWidget(container->contentViewsCount(), row);
    }
    settle();
    EXPECT_EQ(container->placeholderView()->geometry(), QRect(0, 112, 300, 400 - 134 - 112));

    // Height 66 lies in the top inset of 100. The first click is swallowed and leaves no entry;
    // once touches there are let through, the same click reaches "behind". At 126 the first row is
    // hit.
    host.clickAt({50, 66});
    container->shouldAvoidContentInsetTouches = true;
    host.clickAt({50, 66});
    host.clickAt({50, 126});
    EXPECT_EQ(taps, QStringList({"behind", "first"}));

    container->placeholderView()->setParent(page);
    // The count must hold even when the placeholder has left the stack.
    EXPECT_EQ(container->contentViewsCount(), 2);
}

} // namespace

} // namespace parvelo::design
