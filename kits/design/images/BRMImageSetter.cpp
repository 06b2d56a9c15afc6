#include "kits/design/images/BRMImageSetter.h"

#include "kits/design/images/IImageResolver.h"
#include "kits/design/images/ImageBinding.h"
#include "kits/design/images/ImageResizing.h"
#include "platform/core/Callback.h"
#include "platform/core/dispatch/OnMainQueue.h"

#include <QPointer>

namespace parvelo::design {

namespace {

/// One image on its way to a view.
struct Delivery {
    QPointer<ui::ImageView> view;
    std::weak_ptr<IImageResolver> resolver;
    std::weak_ptr<IImageSetter> setter;
    ui::ContentMode contentMode;
    std::function<void()> completion;
    std::function<void()> failure;

    [[nodiscard]] bool isWanted() const
    {
        const auto source = resolver.lock();
        return view && source && boundResolver(*view) == source;
    }

    void put(const std::optional<ui::Image>& image) const
    {
        const auto owner = setter.lock();
        if (owner && owner->appearenceAnimationBlock && image) {
            callIfSet(owner->appearenceAnimationBlock, *view, *image);
        } else {
            view->setImage(image);
        }
    }

    void show(ImageResolverResult result) const
    {
        if (!isWanted()) {
            return;
        }
        if (result.tintColor) {
            result.image = result.image.transform([](const ui::Image& image) { return image.asTemplate(); });
            view->setTintColor(result.tintColor);
        }
        put(result.image);
        if (view) {
            view->setContentMode(contentMode);
            view->setBackgroundColor(result.backgroundColor.value_or(ui::Color()));
            callIfSet(completion);
        }
    }

    void fail() const
    {
        if (isWanted()) {
            callIfSet(failure);
        }
    }
};

/// Empty when the image is to stay as it is, as for a view that has not been laid out yet.
QSize targetSize(const ui::ImageView& view, ui::ContentMode mode)
{
    const bool isToBeFilled = mode == ui::ContentMode::scaleToFill && view.testAttribute(Qt::WA_Resized);
    return isToBeFilled ? view.size() : QSize();
}

} // namespace

BRMImageSetter::BRMImageSetter(AppearenceAnimationBlock block)
{
    appearenceAnimationBlock = std::move(block);
}

void BRMImageSetter::setImage(const std::shared_ptr<IImageResolver>& resolver, ui::ImageView& imageView,
                              std::function<void()> completion, std::function<void()> failure)
{
    const ui::ContentMode mode = resolver->contentMode().value_or(imageView.contentMode());
    const QSize size = targetSize(imageView, mode);
    // The resolver may answer, and let go of its callback, on a thread of its own.
    const auto delivery = releasedOnMainQueue(
        Delivery{&imageView, resolver, weak_from_this(), mode, std::move(completion), std::move(failure)});
    resolver->resolve([delivery, size](std::optional<ImageResolverResult> result, const std::optional<Error>& error) {
        if (!result || !result->image || error) {
            DispatchQueue::main().runOrAsync([delivery] { delivery->fail(); });
            return;
        }
        if (!size.isEmpty()) {
            result->image = resized(*result->image, size);
        }
        DispatchQueue::main().runOrAsync([delivery, result = *std::move(result)] { delivery->show(result); });
    });
}

} // namespace parvelo::design
