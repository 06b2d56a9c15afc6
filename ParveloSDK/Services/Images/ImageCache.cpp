/*
 * Keeps one entry per address, holding the last good image, its source bytes and the callers still
 * waiting. await() either answers from the entry or queues the caller, and finishDownload()
 * updates the entry and then answers the queue.
 */
#include "ParveloSDK/Services/Images/ImageCache.h"

#include <utility>

namespace parvelo {

ImageCache& ImageCache::shared()
{
    // Never destroyed: a download may end while the process exits.
    static auto& cache = *new ImageCache;
    return cache;
}

void ImageCache::await(const QString& address, design::IImageLoader::Completion completion)
{
    CacheEntry& entry = m_entries[address];
    if (entry.image) {
        // A caller answered here is not queued, so the download that follows does not answer it a
        // second time.
        completion(entry.image, true, std::nullopt);
    } else {
        entry.waiting.push_back(std::move(completion));
    }
}

std::optional<ui::Image> ImageCache::imageMadeFrom(const QString& address, const QByteArray& data) const
{
    const auto entry = m_entries.find(address);
    if (entry == m_entries.end() || !entry->second.image || entry->second.data != data) {
        return std::nullopt;
    }
    return entry->second.image;
}

void ImageCache::finishDownload(const QString& address, const Result<ui::Image>& outcome, const QByteArray& data)
{
    CacheEntry& entry = m_entries[address];
    if (outcome) {
        entry.image = *outcome;
        entry.data = data;
    }
    const auto error = outcome ? std::nullopt : std::optional(outcome.error());
    // The list is emptied before the calls, so a completion that awaits the same address again
    // cannot change the vector being walked.
    for (const auto& completion : std::exchange(entry.waiting, {})) {
        completion(toOptional(outcome), false, error);
    }
}

} // namespace parvelo
