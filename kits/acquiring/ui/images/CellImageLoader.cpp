/*
 * Joins an ImageLoader to an image view, running the processors on the downloaded image before it
 * is shown.
 */
#include "kits/acquiring/ui/images/CellImageLoader.h"

namespace parvelo::acquiring {

CellImageLoader::CellImageLoader(std::shared_ptr<ImageLoader> imageLoader, Processors imageProcessors)
    : m_imageLoader(std::move(imageLoader))
    , m_imageProcessors(std::move(imageProcessors))
{
}

std::optional<QUuid> CellImageLoader::loadImage(const QUrl& url, ui::ImageView* imageView)
{
    // The processors are copied into the closure and run in list order, each on the result of the
    // one before.
    const auto processing = [processors = m_imageProcessors](ui::Image image) {
        for (const auto& processor : processors) {
            image = processor->process(image);
        }
        return image;
    };
    const auto show = [imageView](const Result<ui::Image>& image) {
        if (image) {
            imageView->setImage(*image);
        } else if (imageView->image().isNull()) {
            imageView->hide();
        }
    };
    // `show` holds a bare pointer, so it must not run once the view is gone.
    return m_imageLoader->loadImage(url, processing, ifAlive(imageView, show));
}

void CellImageLoader::cancelLoad(const QUuid& identifier)
{
    m_imageLoader->cancel(identifier);
}

} // namespace parvelo::acquiring
