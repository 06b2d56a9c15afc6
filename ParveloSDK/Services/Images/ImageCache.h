#pragma once

#include "kits/design/images/IImageLoader.h"
#include "platform/core/Result.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/drawing/Image.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace parvelo {

/// Every image that the process has loaded, and who waits for one, by address. Use it on `queue` only.
class ImageCache {
public:
    [[nodiscard]] static ImageCache& shared();

    [[nodiscard]] const DispatchQueue& queue() const { return m_queue; }

    /// Answers at once if the image is at hand, else when a download of the address ends.
    void await(const QString& address, design::IImageLoader::Completion completion);
    /// A failure leaves an image that is at hand in place.
    void finishDownload(const QString& address, const Result<ui::Image>& outcome);

private:
    struct CacheEntry {
        std::optional<ui::Image> image;
        std::vector<design::IImageLoader::Completion> waiting;
    };

    DispatchQueue m_queue = DispatchQueue::serial("PIL.cache.queue");
    std::map<QString, CacheEntry> m_entries;
};

} // namespace parvelo
