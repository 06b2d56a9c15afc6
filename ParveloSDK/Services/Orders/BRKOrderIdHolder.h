#pragma once

#include "ParveloSDK/Services/Orders/IBRKOrderIdHolder.h"
#include "platform/core/Guarded.h"

#include <utility>

namespace parvelo {

class BRKOrderIdHolder final : public IBRKOrderIdHolder {
public:
    [[nodiscard]] std::optional<QString> brkOrderId() const override { return m_id.get(); }
    void setBrkOrderId(std::optional<QString> id) override { m_id.set(std::move(id)); }

private:
    Guarded<std::optional<QString>> m_id;
};

} // namespace parvelo
