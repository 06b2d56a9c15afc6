#pragma once

#include "ParveloSDK/Services/Orders/IDemoFlowService.h"
#include "platform/core/Guarded.h"

namespace parvelo {

class DemoFlowService final : public IDemoFlowService {
public:
    [[nodiscard]] std::optional<DemoFlowState> demoFlow() const override { return m_state.get(); }
    void setDemoFlow(std::optional<DemoFlowState> state) override { m_state.set(state); }

private:
    Guarded<std::optional<DemoFlowState>> m_state;
};

} // namespace parvelo
