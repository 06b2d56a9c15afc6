#pragma once

#include "kits/design/images/IImageLoader.h"
#include "platform/core/Result.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/drawing/Image.h"

#include <QByteArray>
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
    /// The image at hand for the address if it was made from these very bytes, as a refresh mostly brings them again.
    [[nodiscard]] std::optional<ui::Image> imageMadeFrom(const QString& address, const QByteArray& data) const;
    /// A failure leaves an image that is at hand in place. `data` is what a new image was made from.
    void finishDownload(const QString& address, const Result<ui::Image>& outcome, const QByteArray& data);

private:
    struct CacheEntry {
        std::optional<ui::Image> image;
        QByteArray data;
        std::vector<design::IImageLoader::Completion> waiting;
    };

    DispatchQueue m_queue = DispatchQueue::serial("PIL.cache.queue");
    std::map<QString, CacheEntry> m_entries;
};

} // namespace parvelo
