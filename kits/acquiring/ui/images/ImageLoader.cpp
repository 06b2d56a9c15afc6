/*
 * Serves an image from the cache or downloads, decodes, processes and stores it. A download stays
 * in m_requests until it ends or is cancelled, and that entry decides whether its completion may
 * still run.
 */
#include "kits/acquiring/ui/images/ImageLoader.h"

#include "platform/core/TransportError.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/dispatch/OnMainQueue.h"

namespace parvelo::acquiring {

namespace {

// Each image is inserted at QCache's default cost of 1, so this limit counts images, not bytes.
constexpr int cachedImageCount = 500;

bool isCancellation(const Error& error)
{
    return error.code() == static_cast<int>(TransportErrorCode::cancelled);
}

} // namespace

ErrorInfo errorInfo(ImageLoader::Error error)
{
    // failedToLoadImage, the first enumerator, gives code 0.
    return {.domain = "ImageLoader.Error", .code = static_cast<int>(error)};
}

ImageLoader::ImageLoader(std::shared_ptr<IURLDataLoader> urlDataLoader)
    : m_urlDataLoader(std::move(urlDataLoader))
    , m_cache(cachedImageCount)
{
}

std::optional<QUuid> ImageLoader::loadImage(const QUrl& url, Processing processing, Completion<ui::Image> completion)
{
    if (const ui::Image* cached = m_cache.object(url)) {
        // The image is copied out now, since the cache may drop its own before the queue gets to
        // this.
        DispatchQueue::main().async([image = *cached, completion = std::move(completion)] { completion(image); });
        return std::nullopt;
    }

    const QUuid identifier = QUuid::createUuid();
    const auto finish = [this, identifier, url, processing = std::move(processing),
                         completion = std::move(completion)](const Result<QByteArray>& data) {
        // No entry means that cancel() came first, so a late answer is dropped.
        if (m_requests.erase(identifier) == 0) {
            return;
        }
        if (data) {
            completion(decodeAndCache(url, *data, processing));
        } else if (!isCancellation(data.error())) {
            completion(std::unexpected(data.error()));
        }
    };
    // `finish` has to run after this assignment: during loadData() there is no entry yet, and it
    // would return without completing.
    m_requests[identifier] = m_urlDataLoader->loadData(url, onMainQueue(ifAlive(m_lifetime, finish)));
    return identifier;
}

void ImageLoader::cancel(const QUuid& identifier)
{
    // The entry is removed before the request is told to stop.
    if (const auto request = m_requests.extract(identifier)) {
        request.mapped()->cancel();
    }
}

Result<ui::Image> ImageLoader::decodeAndCache(const QUrl& url, const QByteArray& data, const Processing& processing)
{
    const std::optional<ui::Image> decoded = ui::Image::fromData(data);
    if (!decoded) {
        // Inside the class, Error is the nested enum, not the type that isCancellation() takes.
        return std::unexpected(Error::failedToLoadImage);
    }
    const ui::Image image = processing ? processing(*decoded) : *decoded;
    // The cache owns this copy and may delete it at any later insert, so the caller gets the local
    // one.
    m_cache.insert(url, new ui::Image(image));
    return image;
}

} // namespace parvelo::acquiring
