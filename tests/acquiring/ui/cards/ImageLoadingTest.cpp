/*
 * Runs the image loader, and the cell loader built on it, over a fake network that keeps each
 * download's completion until the test answers it. A load puts a Download at the end of the list,
 * answer() completes the newest one and runs the main loop, and the outcome then shows in an image
 * view or in the collected results. This lets a test cancel, fail or finish a download at a moment
 * of its choosing.
 */
#include "kits/acquiring/ui/images/CellImageLoader.h"
#include "kits/acquiring/ui/images/SizeImageProcessor.h"
#include "platform/core/TransportError.h"
#include "tests/support/Wait.h"
#include <QBuffer>
#include <gtest/gtest.h>

namespace parvelo::acquiring {

namespace {

class Download final : public Cancellable {
public:
    // Only counts. The completion stays callable, so a test can deliver data after a cancellation.
    void cancel() override { ++cancels; }

    Completion<QByteArray> completion;
    int cancels = 0;
};

class DataLoader final : public IURLDataLoader {
public:
    std::shared_ptr<Cancellable> loadData(const QUrl&, Completion<QByteArray> completion) override
    {
        downloads.push_back(std::make_shared<Download>());
        downloads.back()->completion = std::move(completion);
        return downloads.back();
    }

    std::vector<std::shared_ptr<Download>> downloads;
};

QByteArray redPng()
{
    // The sides differ so that fitting the picture into a square leaves a visible margin.
    QImage bitmap(100, 60, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    QBuffer buffer;
    bitmap.save(&buffer, "PNG");
    return buffer.data();
}

class ImageLoadingTest : public testing::Test {
protected:
    std::optional<QUuid> load()
    {
        return loader->loadImage(url, {}, [this](const Result<ui::Image>& result) { results.push_back(result); });
    }

    void answer(const Result<QByteArray>& data)
    {
        // Needs at least one started download, and answers the latest one, not those before it.
        network->downloads.back()->completion(data);
        test::runMainLoop();
    }

    const QUrl url{"https://example.com/logo.png"};
    std::shared_ptr<DataLoader> network = std::make_shared<DataLoader>();
    std::shared_ptr<ImageLoader> loader = std::make_shared<ImageLoader>(network);
    std::vector<Result<ui::Image>> results;
};

TEST_F(ImageLoadingTest, CellsGetTheProcessedImageFromOneDownload)
{
    CellImageLoader cells(loader, {std::make_shared<SizeImageProcessor>(QSize(40, 40), 2)});
    ui::ImageView first;
    const QUuid identifier = cells.loadImage(url, &first).value();
    answer(redPng());

    const QImage bitmap = first.image().toBitmap();
    // Size 40 by 40 at scale 2 gives 80 by 80 pixels. A 100 by 60 picture that keeps its
    // proportions becomes 80 by 48 there, so the centre is red while (4, 4) is transparent.
    ASSERT_EQ(bitmap.size(), QSize(80, 80));
    EXPECT_EQ(bitmap.pixelColor(40, 40), QColor(Qt::red));
    EXPECT_EQ(bitmap.pixelColor(4, 4).alpha(), 0);

    ui::ImageView second;
    // No identifier comes back, as the image is at hand and there is no download to cancel. The
    // download count of 1 below confirms it.
    EXPECT_FALSE(cells.loadImage(url, &second));
    test::runMainLoop();
    EXPECT_EQ(second.image(), first.image());

    cells.cancelLoad(identifier);
    ASSERT_EQ(network->downloads.size(), 1U);
    EXPECT_EQ(network->downloads.front()->cancels, 0) << "a finished download is forgotten";
}

TEST_F(ImageLoadingTest, ACellWhoseImageCannotBeLoadedHidesAnEmptyViewAndKeepsAShownImage)
{
    CellImageLoader cells(loader);
    ui::View row;
    auto* empty = new ui::ImageView(&row);
    auto* shown = new ui::ImageView(ui::Image::fromBitmap(QImage(4, 4, QImage::Format_RGB32)), &row);
    cells.loadImage(url, empty);
    answer(std::unexpected(TransportError{TransportErrorCode::cannotConnectToHost}));
    EXPECT_FALSE(empty->isVisibleTo(&row));

    cells.loadImage(url, shown);
    // The download succeeds but its bytes are not an image, which counts as a failure too. A view
    // that already shows something stays visible with its old image.
    answer(QByteArray("<html>"));
    EXPECT_TRUE(shown->isVisibleTo(&row));
    EXPECT_FALSE(shown->image().isNull());
}

TEST_F(ImageLoadingTest, FailuresAreReportedAndCancellationsAreSilent)
{
    const QUuid identifier = load().value();
    loader->cancel(identifier);
    // Repeated on purpose: the identifier is spent after the first call, so the download is
    // cancelled once.
    loader->cancel(identifier);
    EXPECT_EQ(network->downloads.back()->cancels, 1);
    answer(redPng());
    load();
    // A cancellation reported by the network is as silent as one asked of the loader.
    answer(std::unexpected(TransportError{TransportErrorCode::cancelled}));
    EXPECT_TRUE(results.empty());

    load();
    answer(QByteArray("<html>"));
    load();
    answer(std::unexpected(TransportError{TransportErrorCode::timedOut}));
    ASSERT_EQ(results.size(), 2U);
    // Undecodable data gives the loader's own error, while a transport error is passed on as it
    // is.
    EXPECT_TRUE(results[0].error().is(ImageLoader::Error::failedToLoadImage));
    EXPECT_TRUE(results[1].error().is<TransportError>());
}

} // namespace

} // namespace parvelo::acquiring
