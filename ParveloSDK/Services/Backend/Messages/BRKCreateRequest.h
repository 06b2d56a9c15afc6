#pragma once

#include "ParveloSDK/Model/DemoFlowState.h"
#include "ParveloSDK/Model/ParveloPaymentConfiguration.h"
#include "ParveloSDK/Services/Backend/Messages/BRKDemoFlow.h"
#include "ParveloSDK/Services/Backend/Messages/BRKJuicyScoreValues.h"
#include "platform/core/json/Json.h"

#include <QString>

#include <optional>

namespace parvelo {

/// The body of the call that creates the order.
struct BRKCreateRequest {
    using Order = ParveloPaymentConfiguration::Order;

    struct ClientInfo {
        std::optional<QString> firstName;
        std::optional<QString> lastName;
        std::optional<QString> middleName;
        /// "yyyy-MM-dd"
        std::optional<QString> birthDate;
        std::optional<QString> email;

        [[nodiscard]] static ClientInfo fromCustomer(const ParveloPaymentConfiguration::Customer& customer);
        [[nodiscard]] Json toJson() const;
    };

    struct Values {
        BRKJuicyScoreValues juicyScore;
        std::optional<BRKDemoFlow> demoFlow;

        [[nodiscard]] Json toJson() const;
    };

    /// Its `mcc` travels as a text, beside the order.
    Order order;
    ClientInfo clientInfo;
    std::optional<QString> notificationUrl;
    Values values;

    [[nodiscard]] static BRKCreateRequest make(const ParveloPaymentConfiguration& configuration,
                                               BRKJuicyScoreValues juicyScore, std::optional<DemoFlowState> demoState);

    [[nodiscard]] Json toJson() const;
};

} // namespace parvelo
