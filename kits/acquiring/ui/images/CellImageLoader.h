#pragma once

#include "kits/acquiring/ui/images/ImageLoader.h"
#include "kits/acquiring/ui/images/ImageProcessor.h"
#include "platform/ui/controls/ImageView.h"
#include <memory>
#include <optional>
#include <vector>

namespace parvelo::acquiring {

/// Puts downloaded images into the rows of a list.
class CellImageLoader {
public:
    using Processors = std::vector<std::shared_ptr<const ImageProcessor>>;

    explicit CellImageLoader(std::shared_ptr<ImageLoader> imageLoader, Processors imageProcessors = {});

    /// If the load fails the view keeps what it shows, and one that shows nothing is hidden, so that its row closes up
    /// instead of leaving a blank. The view may be deleted meanwhile.
    std::optional<QUuid> loadImage(const QUrl& url, ui::ImageView* imageView);
    void cancelLoad(const QUuid& identifier);

private:
    std::shared_ptr<ImageLoader> m_imageLoader;
    Processors m_imageProcessors;
};

} // namespace parvelo::acquiring
