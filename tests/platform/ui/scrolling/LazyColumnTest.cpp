#include "platform/ui/scrolling/LazyColumn.h"

#include "tests/support/Wait.h"

#include <QWidget>
#include <algorithm>
#include <gmock/gmock.h>
#include <optional>
#include <vector>

namespace parvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr QSize windowSize{300, 400};
constexpr std::size_t manyRows = 10'000;
constexpr int rowWidth = 200;

/// A row whose height is set by whoever makes it.
class Row final : public QWidget {
public:
    explicit Row(int height)
        : m_height(height)
    {
    }

    [[nodiscard]] QSize sizeHint() const override { return {rowWidth, m_height}; }

private:
    int m_height;
};

/// A column in a content widget that scrolls by moving inside the window, as a scroll view's does.
class LazyColumnTest : public testing::Test {
protected:
    LazyColumnTest()
    {
        window.resize(windowSize);
        reload(manyRows, 50);
        window.show();
    }

    /// Rows of one height, except that the first may have another.
    void reload(std::size_t count, int height, std::optional<int> firstHeight = std::nullopt)
    {
        column->reload(count, [this, height, firstHeight](std::size_t index) {
            ++madeCount;
            auto* row = new Row(index == 0 ? firstHeight.value_or(height) : height);
            row->setObjectName(QString::number(index));
            return row;
        });
        column->resize(column->sizeHint());
        content->resize(column->size());
    }

    void scrollTo(int offset) { content->move(0, -offset); }

    /// The rows that exist once the deletions that the column has asked for are done.
    [[nodiscard]] std::vector<std::size_t> rows() const
    {
        runMainLoop();
        std::vector<std::size_t> indices;
        for (const QWidget* row : column->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            indices.push_back(row->objectName().toULongLong());
        std::ranges::sort(indices);
        return indices;
    }

    /// Every row in sight exists and is where its index puts it, and none exists more than two windows' height away.
    void expectRowsAround(int offset, int rowHeight)
    {
        const std::vector<std::size_t> made = rows();
        ASSERT_FALSE(made.empty());
        const auto first = static_cast<std::size_t>(offset / rowHeight);
        const auto last = static_cast<std::size_t>((offset + windowSize.height() - 1) / rowHeight);
        for (std::size_t index = first; index <= last; ++index)
            EXPECT_TRUE(std::ranges::binary_search(made, index)) << "row " << index << " is in sight";
        EXPECT_GE(static_cast<int>(made.front()) * rowHeight, offset - 2 * windowSize.height());
        EXPECT_LE(static_cast<int>(made.back()) * rowHeight, offset + 3 * windowSize.height());
        for (const QWidget* row : column->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_EQ(row->geometry(), QRect(0, row->objectName().toInt() * rowHeight, column->width(), rowHeight));
            EXPECT_TRUE(row->isVisible());
        }
    }

    QWidget window;
    QWidget* content = new QWidget(&window);
    ui::LazyColumn* column = new ui::LazyColumn(content);
    int madeCount = 0;
};

TEST_F(LazyColumnTest, MakesOnlyTheRowsInSightWhereverTheContentIsScrolled)
{
    EXPECT_EQ(column->sizeHint(), QSize(rowWidth, 50 * static_cast<int>(manyRows)));
    expectRowsAround(0, 50);
    EXPECT_LT(madeCount, 40);

    for (const int offset : {250'000, 250'025, 499'600, 0}) {
        scrollTo(offset);
        expectRowsAround(offset, 50);
    }
}

TEST_F(LazyColumnTest, AHiddenColumnOrAncestorHoldsNoRows)
{
    column->hide();
    EXPECT_THAT(rows(), IsEmpty());
    column->show();
    expectRowsAround(0, 50);

    content->hide();
    EXPECT_THAT(rows(), IsEmpty());
    content->show();
    expectRowsAround(0, 50);

    // The row that a reload makes to measure the rows is not kept while nothing of it can show.
    content->hide();
    EXPECT_THAT(rows(), IsEmpty());
    madeCount = 0;
    reload(3, 20);
    EXPECT_TRUE(column->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
    EXPECT_EQ(madeCount, 1);
}

TEST_F(LazyColumnTest, FollowsTheMovesOfTheAncestorsItIsGiven)
{
    auto* other = new QWidget(&window);
    other->setGeometry(0, windowSize.height(), windowSize.width(), windowSize.height());
    other->show();
    auto* inner = new QWidget(other);
    inner->resize(column->size());
    inner->show();
    column->setParent(inner);
    column->show();
    EXPECT_THAT(rows(), IsEmpty()) << "below the window";

    other->move(0, 0);
    expectRowsAround(0, 50);
    inner->move(0, -100'000);
    expectRowsAround(100'000, 50);

    content->move(0, -300'000);
    expectRowsAround(100'000, 50);
}

TEST_F(LazyColumnTest, SizeQueriesMakeNoRowAndTheFirstRowGivesEveryHeight)
{
    content->hide();
    EXPECT_THAT(rows(), IsEmpty());
    madeCount = 0;
    reload(manyRows, 60, 40);
    for (int query = 0; query < 3; ++query)
        EXPECT_EQ(column->sizeHint(), QSize(rowWidth, 40 * static_cast<int>(manyRows)));
    EXPECT_EQ(madeCount, 1);
    EXPECT_THAT(rows(), IsEmpty());

    // Neither the rows in sight nor another width change the height that the first row gave.
    content->show();
    scrollTo(200'000);
    expectRowsAround(200'000, 40);
    column->resize(250, column->height());
    EXPECT_EQ(column->sizeHint(), QSize(rowWidth, 40 * static_cast<int>(manyRows)));
    expectRowsAround(200'000, 40);
}

TEST_F(LazyColumnTest, AnEmptyColumnHasNoSizeAndNoRows)
{
    reload(0, 50);
    EXPECT_EQ(column->sizeHint(), QSize(0, 0));
    EXPECT_THAT(rows(), IsEmpty());
    reload(1, 50);
    EXPECT_THAT(rows(), ElementsAre(0u));
}

} // namespace
} // namespace parvelo::test
