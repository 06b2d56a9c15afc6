#pragma once

#include "ParveloSDK/Navigation/CoordinatorNavigation.h"
#include "platform/ui/screens/ViewController.h"

#include <any>
#include <functional>
#include <memory>

namespace parvelo {

/// What the host knows of a coordinator, whatever its result. Always made with `std::make_shared`.
///
/// A coordinator never presents or dismisses: it supplies its screen, starts children through
/// `navigation()` and finishes once.
class CommonCoordinatorAny : public std::enable_shared_from_this<CommonCoordinatorAny> {
public:
    CommonCoordinatorAny(const CommonCoordinatorAny&) = delete;
    CommonCoordinatorAny& operator=(const CommonCoordinatorAny&) = delete;
    virtual ~CommonCoordinatorAny() = default;

    /// Only for a coordinator that has been started. Once its screen has been taken away, what it
    /// starts is ignored.
    [[nodiscard]] CoordinatorNavigation navigation() const;

protected:
    explicit CommonCoordinatorAny(bool keepsHostAlive);

    /// Builds the screen. The host asks once, at the start.
    [[nodiscard]] virtual std::shared_ptr<ui::ViewController> viewController();

    /// What the starter gets when the screen is taken away before the coordinator has finished, asked at that moment:
    /// by default no result.
    [[nodiscard]] virtual std::any resultWhenDismissed() const { return {}; }

    void reportFinish(const std::any& result);

private:
    friend class TolvaneHost;

    using FinishImplementation = std::function<void(const std::any&)>;
    enum class Phase { created, started, dropped };

    void attach(const std::shared_ptr<AdaptiveNavigation>& host, FinishImplementation finishImplementation);

    bool m_keepsHostAlive;
    Phase m_phase = Phase::created;
    std::weak_ptr<AdaptiveNavigation> m_navigation;
    std::shared_ptr<AdaptiveNavigation> m_retainedNavigation;
    FinishImplementation m_finishImplementation;
};

} // namespace parvelo
