#include "kits/design/images/ImageBinding.h"

#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"

namespace parvelo::design {

namespace {

/// A child of the image view, so that it goes with it.
class AssociatedObject final : public QObject {
public:
    using QObject::QObject;

    std::shared_ptr<IImageResolver> resolver;
    std::function<void()> completion;
};

AssociatedObject* associatedObject(const ui::ImageView& view)
{
    for (QObject* child : view.children()) {
        if (auto* object = dynamic_cast<AssociatedObject*>(child)) {
            return object;
        }
    }
    return nullptr;
}

bool showSameImage(const IImageResolver* one, const IImageResolver* other)
{
    return one == other || (one && other && one->identifier() && one->identifier() == other->identifier());
}

} // namespace

void setImage(ui::ImageView& view, std::shared_ptr<IImageResolver> resolver, std::function<void()> completion)
{
    if (showSameImage(resolver.get(), boundResolver(view).get())) {
        return;
    }
    delete associatedObject(view);
    view.setImage(std::nullopt);
    view.setBackgroundColor({});
    if (!resolver) {
        return;
    }
    auto* object = new AssociatedObject(&view);
    object->resolver = resolver;
    object->completion = std::move(completion);
    const auto setter = resolver->imageSetter();
    setter->setImage(resolver, view, ifAlive(object, [object] { callIfSet(object->completion); }));
}

std::shared_ptr<IImageResolver> boundResolver(const ui::ImageView& view)
{
    const AssociatedObject* object = associatedObject(view);
    return object ? object->resolver : nullptr;
}

} // namespace parvelo::design
