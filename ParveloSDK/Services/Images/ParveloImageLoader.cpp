#include "ParveloSDK/Services/Images/ParveloImageLoader.h"

#include "ParveloSDK/Services/Images/ImageCache.h"
#include "ParveloSDK/Services/Images/ParveloImageLoaderError.h"
#include "platform/core/Url.h"

#include <chrono>

namespace parvelo {

namespace {

using Code = ParveloImageLoaderErrorCode;

constexpr std::chrono::seconds requestTimeout{60};

/// The status does not matter: whatever decodes as an image is one.
Result<ui::Image> readImage(const Result<net::HttpResponse>& response)
{
    if (!response) {
        return std::unexpected(ParveloImageLoaderError(Code::loadFailed, response.error()));
    }
    if (auto image = ui::Image::fromData(response->body.value_or(QByteArray()))) {
        return *std::move(image);
    }
    return std::unexpected(ParveloImageLoaderError(Code::parsingFailed));
}

void download(net::IHttpSession& session, const QUrl& url, const QString& address)
{
    session.send({.url = url, .timeout = requestTimeout}, [address](const Result<net::HttpResponse>& response) {
        ImageCache& cache = ImageCache::shared();
        cache.queue().async(
            [&cache, address, outcome = readImage(response)] { cache.finishDownload(address, outcome); });
    });
}

} // namespace

ParveloImageLoader::ParveloImageLoader(std::shared_ptr<net::IHttpSession> urlSession)
    : m_urlSession(std::move(urlSession))
{
}

void ParveloImageLoader::loadImage(const QString& urlString, Completion completion)
{
    ImageCache::shared().queue().async([session = m_urlSession, urlString, completion = std::move(completion)] {
        const auto url = parseUrl(urlString);
        if (!url) {
            completion(std::nullopt, false, ParveloImageLoaderError(Code::invalidUrl));
            return;
        }
        ImageCache::shared().await(urlString, completion);
        download(*session, *url, urlString);
    });
}

} // namespace parvelo
