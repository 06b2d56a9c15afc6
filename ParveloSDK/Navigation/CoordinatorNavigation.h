#pragma once

#include "ParveloSDK/Navigation/AdaptiveNavigation.h"

#include <memory>

namespace parvelo {

/// The host as one coordinator sees it: starts go out in that coordinator's name, and nowhere once
/// the host is gone.
class CoordinatorNavigation : public AdaptiveNavigation {
public:
    CoordinatorNavigation(std::shared_ptr<AdaptiveNavigation> host,
                          std::shared_ptr<const CommonCoordinatorAny> starter);

    void start(StartRequest request) override;
    void holdFinishedScreens(std::function<void()> close) override;
    void revealHeldScreens() override;
    void sayOnHeldScreens(const QString& words) override;

private:
    std::shared_ptr<AdaptiveNavigation> m_host;
    std::shared_ptr<const CommonCoordinatorAny> m_starter;
};

} // namespace parvelo
