#pragma once

#include "kits/acquiring/api/client/IURLDataLoader.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Result.h"
#include "platform/ui/drawing/Image.h"
#include <QCache>
#include <QUrl>
#include <QUuid>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace parvelo::acquiring {

/// Downloads images and keeps them, processed, in memory. It lives and completes on the main queue.
class ImageLoader {
public:
    enum class Error { failedToLoadImage };

    using Processing = std::function<ui::Image(const ui::Image&)>;

    explicit ImageLoader(std::shared_ptr<IURLDataLoader> urlDataLoader);

    /// The download's identifier; none when the image comes from the cache. Never completes within the call.
    std::optional<QUuid> loadImage(const QUrl& url, Processing processing, Completion<ui::Image> completion);

    /// A cancelled download does not complete. An unknown identifier is ignored.
    void cancel(const QUuid& identifier);

private:
    [[nodiscard]] Result<ui::Image> decodeAndCache(const QUrl& url, const QByteArray& data,
                                                   const Processing& processing);

    std::shared_ptr<IURLDataLoader> m_urlDataLoader;
    QCache<QUrl, ui::Image> m_cache;
    std::map<QUuid, std::shared_ptr<Cancellable>> m_requests;
    Lifetime m_lifetime;
};

[[nodiscard]] ErrorInfo errorInfo(ImageLoader::Error error);

} // namespace parvelo::acquiring
