/*
 * Opens a screen with a title, a text and one or two action buttons, then checks its geometry and
 * its taps. open() builds the screen from a view model, sends the taps of both buttons into one
 * list and presents the screen; the lookups then work on the screen opened last, so a test calls
 * open() before anything else. Content set afterwards needs settle() before positions are read.
 */
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionContentView.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionViewController.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/navigation/NavigationController.h"
#include "tests/workflows/sign-in/ScreenFixture.h"

#include <QPainter>

namespace parvelo {

namespace {

// Twice as wide as high, so that a kept aspect ratio can be told from a stretched image: a width
// of 225 has to give a height of about 112.
constexpr QSize wideImage(600, 300);

class DoubleActionTest : public ScreenFixture {
protected:
    void open(std::optional<QString> secondaryAction)
    {
        screen = std::make_shared<DoubleActionViewController>(DoubleActionViewModel{
            .primaryTitle = "Заголовок",
            .secondaryTitle = "Текст",
            .primaryActionButtonTitle = "Первое действие",
            .secondaryActionButtonTitle = std::move(secondaryAction),
        });
        // Both callbacks append to one list, so a test sees the order of the taps as well as their
        // number.
        screen->onPrimaryActionTap = [this] { taps.append("primary"); };
        screen->onSecondaryActionTap = [this] { taps.append("secondary"); };
        host.presentInNavigation(screen);
        settle();
    }

    /// On the screen opened last, which may cover another.
    [[nodiscard]] QWidget* find(const QString& name) const { return screen->view()->findChild<QWidget*>(name); }
    [[nodiscard]] QRect frameOf(const QString& name) const { return host.frameOf(find(name)); }

    [[nodiscard]] DoubleActionContentView& content() const
    {
        // The content is reached as the direct parent of the image view, so the cast depends on no
        // container standing between the two.
        return *dynamic_cast<DoubleActionContentView*>(find("sheetImage")->parentWidget());
    }

    /// Gives the content an image, as a downloaded icon would.
    void showImage(QSize size) const
    {
        content().mainImageView()->setImage(
            ui::Image::drawn(size, [](QPainter& painter) { painter.fillRect(painter.window(), Qt::darkCyan); }));
    }

    std::shared_ptr<DoubleActionViewController> screen;
    QStringList taps;
};

TEST_F(DoubleActionTest, ButtonsKeepTheirPlaceWithOrWithoutTheSecondAction)
{
    open("Второе действие");
    const QRect primary = frameOf("primaryAction");
    const QRect secondary = frameOf("secondaryAction");
    const int width = host.widget()->width();
    EXPECT_EQ(primary.left(), 42);
    EXPECT_EQ(primary.width(), width - 2 * 42);
    EXPECT_EQ(primary.height(), 56);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a button at 600 of
    // height 56 has bottom() 655, and the next one starts at 656 + 26 = 682.
    EXPECT_EQ(secondary.top() - (primary.bottom() + 1), 26);
    EXPECT_EQ(host.widget()->height() - (secondary.bottom() + 1), 34);
    // It reaches past both edges, and its title stays centred on the screen.
    EXPECT_EQ(secondary.left(), -16);
    // In a window 400 wide the button is 432 wide from -16, so it overhangs by 16 on both sides,
    // which is what keeps its title centred.
    EXPECT_EQ(secondary.width(), width + 2 * 16);

    host.click("primaryAction");
    host.click("secondaryAction");
    EXPECT_EQ(taps, (QStringList{"primary", "secondary"}));

    open(std::nullopt);
    EXPECT_FALSE(find("secondaryAction")->isVisible());
    // The frame measured on the first screen is the expected one here: the hidden second button
    // keeps its room.
    EXPECT_EQ(frameOf("primaryAction"), primary);
}

TEST_F(DoubleActionTest, TextsFollowTheImageOrTheTitleAndTheBlockIsCentredAboveTheButtons)
{
    open(std::nullopt);
    showImage(wideImage);
    DoubleActionContentView& view = content();
    const auto layOut = [&](const std::optional<QString>& title, const std::optional<QString>& text) {
        view.configure(title, text);
        settle();
    };
    // geometry() is relative to the parent, so these two values compare only among the content's
    // own children and with its height.
    const auto top = [&](const QWidget* widget) { return widget->geometry().top(); };
    const auto bottom = [&](const QWidget* widget) { return widget->geometry().bottom() + 1; };
    const ui::Label* title = view.primaryLabel();
    const ui::Label* text = view.secondaryLabel();
    const QWidget* image = view.mainImageView();

    layOut("Заголовок", "Текст");
    EXPECT_EQ(top(image), 20);
    EXPECT_LE(image->width(), view.width() * 0.6);
    // Integer division drops a fraction, which the tolerance of 1 makes up for.
    EXPECT_NEAR(image->height(), image->width() * wideImage.height() / wideImage.width(), 1);
    EXPECT_EQ(top(title), bottom(image) + 20);
    EXPECT_EQ(top(text), bottom(title) + 8);
    EXPECT_EQ(view.height(), bottom(text));
    // The free room on either side of the block, in window coordinates and less a margin of 16
    // each. An odd remainder cannot be halved: 101 free rows give 50 and 51, hence the allowed
    // difference of 1.
    const int above = host.frameOf(&view).top() - host.frameOf(screen->view()).top() - 16;
    const int below = frameOf("primaryAction").top() - 16 - (host.frameOf(&view).bottom() + 1);
    EXPECT_LE(std::abs(above - below), 1);

    // An empty text still counts as one.
    layOut("Заголовок", "");
    EXPECT_FALSE(text->isHidden());
    EXPECT_EQ(top(text), bottom(title) + 8);

    layOut(std::nullopt, "Текст");
    EXPECT_TRUE(title->isHidden());
    // Without a title the text takes its place, with the gap of 20 below the image and not the 8
    // that follows a title.
    EXPECT_EQ(top(text), bottom(image) + 20);

    layOut("Заголовок", std::nullopt);
    EXPECT_TRUE(text->isHidden());
    EXPECT_EQ(view.height(), bottom(title));

    layOut(std::nullopt, std::nullopt);
    EXPECT_EQ(view.height(), bottom(image));
}

TEST_F(DoubleActionTest, LongTextWrapsWithoutBeingCut)
{
    open(std::nullopt);
    const QString longText = QString("Очень длинное объяснение того, что случилось. ").repeated(6);
    content().configure("Заголовок", longText);
    settle();
    const ui::Label* text = content().secondaryLabel();
    // More than three lines prove the wrapping; the next check proves that the label got the full
    // height its width asks for.
    EXPECT_GT(text->height(), 3 * text->fontMetrics().height());
    EXPECT_EQ(text->height(), text->heightForWidth(text->width()));
    EXPECT_LE(host.frameOf(text).bottom(), frameOf("primaryAction").top() - 16);
}

} // namespace

} // namespace parvelo
