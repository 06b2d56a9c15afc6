/*
 * Loads images through a process-wide cache: a call registers its completion with the cache and
 * then starts a download, even if a cached image has already answered. The response moves back to
 * the cache's queue, where it is decoded or matched to the cached image, stored, and given to
 * whoever still waits.
 */
#include "ParveloSDK/Services/Images/ParveloImageLoader.h"

#include "ParveloSDK/Services/Images/ImageCache.h"
#include "ParveloSDK/Services/Images/ParveloImageLoaderError.h"
#include "platform/core/Url.h"

#include <chrono>

namespace parvelo {

namespace {

using Code = ParveloImageLoaderErrorCode;

constexpr std::chrono::seconds requestTimeout{60};

/// The status does not matter: whatever decodes as an image is one. Bytes that the cached image was made from are
/// not decoded again, which would take a bitmap's worth of memory for each refresh.
Result<ui::Image> readImage(const ImageCache& cache, const QString& address, const Result<QByteArray>& data)
{
    if (!data) {
        return std::unexpected(ParveloImageLoaderError(Code::loadFailed, data.error()));
    }
    if (auto image = cache.imageMadeFrom(address, *data)) {
        return *std::move(image);
    }
    if (auto image = ui::Image::fromData(*data)) {
        return *std::move(image);
    }
    return std::unexpected(ParveloImageLoaderError(Code::parsingFailed));
}

void download(net::IHttpSession& session, const QUrl& url, const QString& address)
{
    const net::HttpRequest request{.url = url, .timeout = requestTimeout, .mostBodyBytes = net::mostImageBodyBytes};
    session.send(request, [address](const Result<net::HttpResponse>& response) {
        // A response without a body becomes empty bytes and goes on to decoding; only a failed
        // request gives loadFailed.
        const Result<QByteArray> data =
            response ? Result<QByteArray>(response->body.value_or(QByteArray())) : std::unexpected(response.error());
        ImageCache& cache = ImageCache::shared();
        // The session's callback may run elsewhere, and the cache may be touched on its own queue
        // only. Capturing it by reference is sound because the shared cache is never destroyed.
        cache.queue().async([&cache, address, data] {
            cache.finishDownload(address, readImage(cache, address, data), data.value_or(QByteArray()));
        });
    });
}

} // namespace

ParveloImageLoader::ParveloImageLoader(std::shared_ptr<net::IHttpSession> urlSession)
    : m_urlSession(std::move(urlSession))
{
}

void ParveloImageLoader::loadImage(const QString& urlString, Completion completion)
{
    // Captures the session rather than this, so the loader may be destroyed while the work is
    // queued.
    ImageCache::shared().queue().async([session = m_urlSession, urlString, completion = std::move(completion)] {
        const auto url = parseUrl(urlString);
        if (!url) {
            completion(std::nullopt, false, ParveloImageLoaderError(Code::invalidUrl));
            return;
        }
        // Waiting comes before downloading, so the completion is in place when the result arrives.
        // Two calls for one uncached address start two downloads: the first to end answers both
        // callers, and the second only updates the entry.
        ImageCache::shared().await(urlString, completion);
        download(*session, *url, urlString);
    });
}

} // namespace parvelo
