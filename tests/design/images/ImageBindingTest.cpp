/*
 * Binds image views to resolvers with setImage() and checks what the view shows, when the
 * completion runs and what a later binding does to an earlier one. Static and local resolvers
 * deliver at once. SlowResolver keeps its completion until a test fires it from another thread,
 * and the result then reaches the view when time.advance() runs on the test's thread. That gap
 * lets a test rebind or destroy a view while a result is on its way.
 */
#include "kits/design/images/ImageBinding.h"
#include "kits/design/images/BRMImageSetter.h"
#include "kits/design/images/ImageResolverError.h"
#include "kits/design/images/LocalImageResolver.h"
#include "kits/design/images/ScalyImageView.h"
#include "kits/design/images/StaticImageResolver.h"
#include "tests/support/ManualTime.h"

#include <QVBoxLayout>
#include <thread>

#include <gtest/gtest.h>

namespace parvelo::design {

namespace {

// Nothing is painted, because the tests look only at the size and at whether an image is there.
ui::Image picture(QSize size = {8, 4})
{
    return ui::Image::drawn(size, [](QPainter&) {});
}

class SlowResolver : public IImageResolver {
public:
    explicit SlowResolver(std::optional<QString> identifier = {})
        : IImageResolver(std::make_shared<BRMImageSetter>())
        , m_identifier(std::move(identifier))
    {
    }

    std::optional<QString> identifier() const override { return m_identifier; }
    void resolve(Completion completion) override { pending = std::move(completion); }

    // pending is empty until resolve() has run, so a resolver must be bound before it is finished.
    // The join means the completion has been called by the time this returns, though the view has
    // not changed yet.
    void finishOnAnotherThread() const
    {
        std::thread([this] { pending(ImageResolverResult{picture()}, std::nullopt); }).join();
    }

    void failOnAnotherThread() const
    {
        std::thread([this] {
            pending(ImageResolverResult::empty(), Error(ImageResolverError::noDataForImageResolverResult));
        }).join();
    }

    // Also tells whether resolve() was called at all: it stays empty if the binding skipped this
    // resolver.
    Completion pending;

private:
    std::optional<QString> m_identifier;
};

class ImageBindingTest : public ::testing::Test {
protected:
    test::ManualTime time;
    ui::ImageView view;
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(ImageBindingTest, ShowsTheImageWithItsColoursAndClearsThemOnUnbinding)
{
    setImage(view, std::make_shared<StaticImageResolver>(picture(), Qt::red, Qt::green), count);
    EXPECT_TRUE(view.image().isTemplate());
    EXPECT_EQ(view.tintColor(), ui::Color(Qt::green));
    EXPECT_EQ(view.backgroundColor(), ui::Color(Qt::red));

    // Unbinding clears the image and the background but does not call the completion, so the count
    // stays at 1.
    setImage(view, nullptr, count);
    EXPECT_TRUE(view.image().isNull());
    EXPECT_EQ(view.backgroundColor(), ui::Color());
    EXPECT_EQ(completions, 1);
}

TEST_F(ImageBindingTest, ASlowImageNeverLandsOnAViewThatWasReboundOrDestroyed)
{
    const auto first = std::make_shared<SlowResolver>();
    const auto second = std::make_shared<SlowResolver>();
    auto doomed = std::make_unique<ui::ImageView>();
    const auto third = std::make_shared<SlowResolver>();
    setImage(view, first, count);
    setImage(*doomed, third, count);

    // Both results are handed over before the first view is rebound and the second destroyed. The
    // binding must therefore check its view on delivery, not when the worker finishes. Neither
    // completion may run.
    first->finishOnAnotherThread();
    third->finishOnAnotherThread();
    setImage(view, second, count);
    doomed.reset();
    // An advance of zero time is enough to deliver what other threads have queued.
    time.advance({});
    EXPECT_TRUE(view.image().isNull());
    EXPECT_EQ(completions, 0);

    second->finishOnAnotherThread();
    time.advance({});
    EXPECT_FALSE(view.image().isNull());
    EXPECT_EQ(completions, 1);
}

TEST_F(ImageBindingTest, AViewLeftWithoutItsImageIsHiddenUntilItIsBoundAgain)
{
    ui::View parent;
    auto& icon = *new ui::ImageView(&parent);
    // The parent is never shown, so isVisible() would be false throughout; isVisibleTo() asks only
    // about the icon's own state.
    const auto shown = [&] { return icon.isVisibleTo(&parent); };
    const auto failing = std::make_shared<SlowResolver>();
    setImage(icon, failing, count);
    EXPECT_TRUE(shown()) << "hidden while it loads";
    failing->failOnAnotherThread();
    time.advance({});
    EXPECT_FALSE(shown());

    // A failure that comes after the view was given another image leaves it alone.
    const auto late = std::make_shared<SlowResolver>();
    // Rebinding brings the hidden view back at once, before the new image has arrived.
    setImage(icon, late, count);
    EXPECT_TRUE(shown());
    setImage(icon, std::make_shared<StaticImageResolver>(picture()), count);
    late->failOnAnotherThread();
    time.advance({});
    EXPECT_TRUE(shown());
    EXPECT_FALSE(icon.image().isNull());
    // Only the static image counts: neither the failure that hid the view nor the late one calls
    // the completion.
    EXPECT_EQ(completions, 1);

    // Only the binding's own hiding is undone: a view that its owner hid stays hidden.
    icon.hide();
    setImage(icon, std::make_shared<StaticImageResolver>(picture(QSize(4, 4))), count);
    EXPECT_FALSE(shown());
}

TEST_F(ImageBindingTest, TheSameIdentifierIsNotResolvedTwice)
{
    const auto twin = std::make_shared<SlowResolver>("logo");
    const auto other = std::make_shared<SlowResolver>("card");
    setImage(view, std::make_shared<SlowResolver>("logo"));
    setImage(view, twin);
    setImage(view, other);

    // The first resolver already stands for "logo", so its twin is never asked; "card" differs and
    // is.
    EXPECT_FALSE(twin->pending);
    EXPECT_TRUE(other->pending);
}

TEST_F(ImageBindingTest, OnlyAViewToBeFilledGetsAResizedImage)
{
    // The view is 40 × 30 and the picture 8 × 4. By default the picture keeps its size; with
    // scaleToFill it is made 40 × 30, whatever its proportions. The mode is set before binding,
    // since it is the binding that resizes.
    view.resize(40, 30);
    setImage(view, std::make_shared<StaticImageResolver>(picture()));
    EXPECT_EQ(view.image().size(), QSize(8, 4));

    view.setContentMode(ui::ContentMode::scaleToFill);
    setImage(view, std::make_shared<StaticImageResolver>(picture()));
    EXPECT_EQ(view.image().size(), QSize(40, 30));
}

TEST_F(ImageBindingTest, ALocalImageFallsBackToThePlaceholderAndThenFails)
{
    const auto local = [](const QString& name, std::optional<ui::Image> placeholder) {
        const LocalImageResolver::Source source{
            .imageName = name, .bundle = ResourceBundle("DesignKit"), .placeholderImage = placeholder};
        return std::make_shared<LocalImageResolver>(source, std::make_shared<BRMImageSetter>());
    };
    setImage(view, local("popup-bar", picture()), count);
    EXPECT_EQ(view.image().size(), QSize(32, 4));
    // A missing name gives the 8 × 4 placeholder and still counts as completed. With no
    // placeholder the old image is cleared and the completion is not called, hence 2.
    setImage(view, local("missing", picture()), count);
    EXPECT_EQ(view.image().size(), QSize(8, 4));
    setImage(view, local("missing", std::nullopt), count);
    EXPECT_TRUE(view.image().isNull());
    EXPECT_EQ(completions, 2);
}

TEST(ScalyImageViewTest, KeepsTheProportionsAcrossARebinding)
{
    ui::View parent;
    parent.setFixedSize(300, 300);
    auto* view = new ScalyImageView;
    view->setFixedWidth(40);
    auto* column = new QVBoxLayout(&parent);
    column->addWidget(view);
    // The stretch takes the spare height, so the view keeps the height its proportions ask for: 40
    // × 100 / 200 = 20, and the same for 20 × 10.
    column->addStretch();

    for (const QSize size : {QSize(200, 100), QSize(20, 10)}) {
        setImage(*view, std::make_shared<StaticImageResolver>(picture(size)));
        parent.layoutIfNeeded();
        EXPECT_EQ(view->size(), QSize(40, 20));
    }
    // A height of zero has no ratio, so none is reported.
    view->setImage(picture().resized({10, 0}));
    EXPECT_EQ(view->aspectRatio(), std::nullopt);
}

} // namespace

} // namespace parvelo::design
