#include "ParveloSDK/Services/Images/ImageResolverFactory.h"
#include "ParveloSDK/Services/Images/ParveloImageLoader.h"
#include "ParveloSDK/Services/Images/ParveloImageLoaderError.h"
#include "ParveloSDK/Services/Networking/NetworkingService.h"
#include "kits/design/images/BRMImageSetter.h"
#include "kits/design/images/ImageBinding.h"
#include "kits/design/images/StaticImageResolver.h"
#include "kits/design/images/URLImageResolver.h"
#include "platform/core/TransportError.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/encoding/Compression.h"
#include "platform/net/HttpSession.h"
#include "platform/ui/controls/ImageView.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <QBuffer>
#include <QImage>
#include <QUuid>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

using testing::ElementsAre;

net::HttpResponse picture(int width, int status = 200)
{
    QImage image(width, 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return {.statusCode = status, .body = buffer.data()};
}

class ManualSession final : public net::IHttpSession {
public:
    std::shared_ptr<net::HttpTask> send(net::HttpRequest, Completion<net::HttpResponse> completion) override
    {
        downloads.push_back(std::move(completion));
        return nullptr;
    }

    std::vector<Completion<net::HttpResponse>> downloads;
};

class ImageLoadingTest : public testing::Test {
protected:
    /// The answer goes to `answers`: the image's width and origin, or the error's code; an image also to `images`.
    /// The loader answers on its cache's queue, so the answer is written down on the main thread that reads it.
    void load(const QString& url)
    {
        loader->loadImage(url, [this](std::optional<ui::Image> image, bool isFromCache, std::optional<Error> error) {
            DispatchQueue::main().async([this, image = std::move(image), isFromCache, error = std::move(error)] {
                answers << (error ? error->domain()
                                  : QString::number(image->size().width()) + (isFromCache ? " cached" : ""));
                if (image) {
                    images.push_back(*image);
                }
            });
        });
        waitUntilQueuesIdle();
    }

    void finish(std::size_t download, Result<net::HttpResponse> response)
    {
        session->downloads.at(download)(std::move(response));
        waitUntilQueuesIdle();
    }

    /// New for each test, as the cache belongs to the process.
    const QString address = "https://icons.example.com/" + QUuid::createUuid().toString(QUuid::Id128);
    const std::unexpected<Error> offline{TransportError{TransportErrorCode::notConnectedToInternet}};
    std::shared_ptr<ManualSession> session = std::make_shared<ManualSession>();
    std::shared_ptr<ParveloImageLoader> loader = std::make_shared<ParveloImageLoader>(session);
    QStringList answers;
    std::vector<ui::Image> images;
};

TEST_F(ImageLoadingTest, ACachedImageIsRefreshedBehindTheCallerAndSurvivesAFailure)
{
    load(address);
    load(address);
    finish(1, picture(1, 404));
    finish(0, offline);
    load(address);
    finish(2, picture(2));
    loader = std::make_shared<ParveloImageLoader>(session);
    load(address);

    EXPECT_THAT(answers, ElementsAre("1", "1", "1 cached", "2 cached"));
}

TEST_F(ImageLoadingTest, ARefreshThatBringsTheSameBytesKeepsTheImageAndOneWithOthersReplacesIt)
{
    for (const int width : {5, 5, 6}) {
        load(address);
        finish(session->downloads.size() - 1, picture(width));
    }
    load(address);

    ASSERT_EQ(images.size(), 4U);
    EXPECT_EQ(images[1], images[0]);
    EXPECT_EQ(images[2], images[0]);
    EXPECT_EQ(images[3].size().width(), 6);
}

TEST_F(ImageLoadingTest, EachFailureIsReportedAndTheNextRequestTriesAgain)
{
    load("not an address");
    load(address);
    finish(0, offline);
    load(address);
    finish(1, net::HttpResponse{.statusCode = 200, .body = "<html>"});
    load(address);
    finish(2, picture(3));

    EXPECT_THAT(answers, ElementsAre("PIL1", "PIL2-NSURLED-1009", "PIL3", "3"));
}

TEST_F(ImageLoadingTest, AResolverFallsBackWhenItsImageCannotBeLoaded)
{
    using namespace design;
    const auto fallback = ui::Image::fromData(*picture(4).body);
    const URLImageResolver::Source source{.url = address,
                                          .fallbackResolver = std::make_shared<StaticImageResolver>(fallback)};
    const auto resolver = std::make_shared<URLImageResolver>(loader, source, std::make_shared<BRMImageSetter>());
    std::optional<ImageResolverResult> resolved;
    resolver->resolve([&resolved](auto result, auto) { resolved = result; });
    waitUntilQueuesIdle();
    finish(0, offline);

    EXPECT_EQ(resolved.value().image, fallback);
}

/// Whatever it unpacks to, no logo or icon needs more than a few mebibytes.
TEST_F(ImageLoadingTest, AnImageOfMoreThanTwoMebibytesIsRefused)
{
    Sandbox sandbox;
    sandbox.script("configuration", {.status = 200,
                                     .headers = {{"Content-Type", "image/png"}, {"Content-Encoding", "gzip"}},
                                     .body = gzip(QByteArray(net::mostImageBodyBytes + 1, '\0'))});
    loader = std::make_shared<ParveloImageLoader>(std::make_shared<net::HttpSession>());

    load(sandbox.url("configuration", "/icons/ios/Store.png"));
    ASSERT_TRUE(waitUntil([this] { return !answers.isEmpty(); }));

    EXPECT_THAT(answers, ElementsAre("PIL2-NSURLED-1103"));
}

TEST(ImageResolverFactory, ShowsEveryIconThatTheFlowAsksFor)
{
    const Sandbox sandbox;
    const ImageResolverFactory factory{NetworkingService(nullptr)};
    ui::ImageView view;
    for (const QString name :
         {"No%20access", "PIN_SetupError", "Payments%20done", "Payment%20pending", "Apple%20Pay", "Add%20on%20light",
          "Store", "cards/default", "cards/mir", "cards/visa", "cards/mastercard", "cards/maestro"}) {
        bool isShown = false;
        design::setImage(view, factory.makeResolver(sandbox.url("configuration", "/icons/ios/" + name + ".png")),
                         [&isShown] { isShown = true; });
        ASSERT_TRUE(waitUntil([&isShown] { return isShown; })) << name.toStdString();
    }
}

} // namespace

} // namespace parvelo::test
