#pragma once

#include "platform/core/Callback.h"
#include "platform/ui/navigation/NavigationController.h"

#include <QString>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace parvelo {

class CommonCoordinatorAny;

/// A coordinator whose screen is presented as it is.
template <class Coordinator>
concept CommonModalCoordinator = Coordinator::startsModally;

/// A coordinator whose screen becomes the root of a navigation controller.
template <class Coordinator>
concept CommonNavigationCoordinator = Coordinator::startsInNavigation;

template <class Coordinator>
using CoordinatorCompletion = std::function<void(std::optional<typename Coordinator::ResultType>)>;

/// A start of a coordinator of any result type.
struct StartRequest {
    std::shared_ptr<CommonCoordinatorAny> coordinator;
    /// None for a modal start.
    std::shared_ptr<ui::NavigationController> navigationController;
    bool animated = true;
    /// An empty value is "no result".
    std::function<void(const std::any&)> completion;
    /// None when the start comes from outside the flow.
    std::shared_ptr<const CommonCoordinatorAny> starter;
};

/// Starts coordinators. The completion gets the result, or none, while the screens still show.
class AdaptiveNavigation {
public:
    virtual ~AdaptiveNavigation() = default;

    template <CommonModalCoordinator Coordinator>
    void startModal(std::shared_ptr<Coordinator> coordinator, bool animated,
                    CoordinatorCompletion<Coordinator> completion)
    {
        start({std::move(coordinator), nullptr, animated, untyped(std::move(completion))});
    }

    /// The navigation controller is a new, empty one.
    template <CommonNavigationCoordinator Coordinator>
    void startNavigation(std::shared_ptr<Coordinator> coordinator,
                         std::shared_ptr<ui::NavigationController> navigationController, bool animated,
                         CoordinatorCompletion<Coordinator> completion)
    {
        start({std::move(coordinator), std::move(navigationController), animated, untyped(std::move(completion))});
    }

    virtual void start(StartRequest request) = 0;

    /// From a completion, while its result is delivered: the screens that finish with that result stay on show as they
    /// are, until the next screen that the flow shows covers them and they go beneath it, so that the customer does not
    /// see the screen below them in between. They also go with `revealHeldScreens`, or with a screen below them. They
    /// take no input but the close of the one on top, which runs `close`: the starter's own close, which ends the flow
    /// as it does from its own screen. A host that shows no screens of its own has none to hold.
    virtual void holdFinishedScreens(std::function<void()> close) { (void)close; }

    /// Takes the held screens away as a dismissal does, showing what lies below them; from the delivery that asked to
    /// hold them, they are not held at all, and go as the finished screens go.
    virtual void revealHeldScreens() {}

    /// While screens are held, the flow waits for something that the customer is to hear of where they are: the one on
    /// top says the words, to the eye and to a reader, and they stay. A held screen that cannot say them is taken away
    /// as `revealHeldScreens` does, so that the screen below, which knows what the flow waits for, says it. Nothing
    /// happens where none are held.
    virtual void sayOnHeldScreens(const QString& words) { (void)words; }

private:
    template <class Value>
    static std::function<void(const std::any&)> untyped(std::function<void(std::optional<Value>)> completion)
    {
        return [completion = std::move(completion)](const std::any& result) {
            callIfSet(completion, result.has_value() ? std::optional(std::any_cast<Value>(result)) : std::nullopt);
        };
    }
};

} // namespace parvelo
