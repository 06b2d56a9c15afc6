/*
 * Binds at most one resolver to an image view by hanging a child object on the view that holds the
 * resolver, the completion and the hidden state. Binding another resolver deletes that child, and
 * the callbacks given to the setter are tied to its lifetime.
 */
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
    /// The view was hidden because the resolver had no image for it.
    bool hidView = false;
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
    // Resolvers without an identifier match only as the same object. Two nulls match too, so
    // unbinding an unbound view does nothing.
    return one == other || (one && other && one->identifier() && one->identifier() == other->identifier());
}

} // namespace

void setImage(ui::ImageView& view, std::shared_ptr<IImageResolver> resolver, std::function<void()> completion)
{
    if (showSameImage(resolver.get(), boundResolver(view).get())) {
        return;
    }
    const AssociatedObject* bound = associatedObject(view);
    // Only a view that was hidden for want of an image is shown again; one hidden by its owner
    // stays hidden.
    if (bound && bound->hidView) {
        view.show();
    }
    delete bound;
    view.setImage(std::nullopt);
    view.setBackgroundColor({});
    if (!resolver) {
        return;
    }
    auto* object = new AssociatedObject(&view);
    // This must be set before the setter runs, since a resolver may complete at once and
    // `boundResolver` has to name it by then.
    object->resolver = resolver;
    object->completion = std::move(completion);
    const auto setter = resolver->imageSetter();
    const auto hide = [object, &view] {
        object->hidView = true;
        view.hide();
    };
    setter->setImage(resolver, view, ifAlive(object, [object] { callIfSet(object->completion); }),
                     ifAlive(object, hide));
}

std::shared_ptr<IImageResolver> boundResolver(const ui::ImageView& view)
{
    const AssociatedObject* object = associatedObject(view);
    return object ? object->resolver : nullptr;
}

} // namespace parvelo::design
