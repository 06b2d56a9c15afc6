#pragma once

#include "ParveloSDK/Navigation/CommonCoordinatorAny.h"

#include <any>
#include <optional>
#include <utility>

namespace parvelo {

/// The result of a coordinator that has nothing to report, and can only finish with none.
struct NoResult {
    NoResult() = delete;
};

enum class CoordinatorKind { modal, navigation, adaptive };

template <class Value, CoordinatorKind kind>
class Coordinator : public CommonCoordinatorAny {
public:
    using ResultType = Value;
    static constexpr bool startsModally = kind != CoordinatorKind::navigation;
    static constexpr bool startsInNavigation = kind != CoordinatorKind::modal;

    /// Hands the result to the starter and has the screen removed. Only the first call after the
    /// start counts. It may release the coordinator, so call it through `ifAlive(weak_from_this(), …)`.
    void finish(std::optional<Value> result) { reportFinish(result ? std::any(*std::move(result)) : std::any()); }

protected:
    Coordinator()
        : CommonCoordinatorAny(kind == CoordinatorKind::navigation)
    {
    }
};

/// Its screen is presented over the flow's top screen.
template <class Value>
using ModalCoordinator = Coordinator<Value, CoordinatorKind::modal>;

/// Its screen becomes the root of the navigation controller that the starter supplies. It keeps the
/// host alive, so a flow runs on as long as its root coordinator has not finished.
template <class Value>
using NavigationCoordinator = Coordinator<Value, CoordinatorKind::navigation>;

/// Can be started either way.
template <class Value>
using AdaptiveCoordinator = Coordinator<Value, CoordinatorKind::adaptive>;

} // namespace parvelo
