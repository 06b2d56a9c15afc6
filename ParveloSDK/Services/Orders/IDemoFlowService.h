#pragma once

#include "ParveloSDK/Model/DemoFlowState.h"

#include <optional>

namespace parvelo {

/// The outcome that the demo flow plays; none in a real purchase. Usable from any thread.
class IDemoFlowService {
public:
    virtual ~IDemoFlowService() = default;

    [[nodiscard]] virtual std::optional<DemoFlowState> demoFlow() const = 0;
    virtual void setDemoFlow(std::optional<DemoFlowState> state) = 0;
};

} // namespace parvelo
