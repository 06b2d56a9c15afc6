#pragma once

#include "ParveloSDK/Model/Order/BRKAutofill.h"
#include "ParveloSDK/Model/Order/BRKCard.h"
#include "ParveloSDK/Model/Order/BRKOrderStage.h"
#include "ParveloSDK/Model/Order/BRKOrderStatusContact.h"
#include "ParveloSDK/Model/Order/BRKPaymentInfo.h"
#include "ParveloSDK/Model/Order/BRKRejectionInfo.h"
#include "ParveloSDK/Model/Order/BRKScoring.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace parvelo {

struct BRKOptions {
    std::optional<std::int64_t> paymentAttemptNumber;

    [[nodiscard]] static BRKOptions fromJson(JsonReader& reader);
};

/// The state of an order at the backend: the answer to create, fill, resume and complete.
struct BRKOrderStatusResponse {
    struct Values {
        std::optional<BRKOrderStatusContact> contact;

        [[nodiscard]] static Values fromJson(JsonReader& reader);
    };

    /// The order's identifier at the backend.
    QString appId;
    BRKOrderStage stage = BRKOrderStage::new_;
    /// The customer's key at the acquiring service.
    std::optional<QString> customerKey;
    /// The key of the acquiring terminal that takes the first payment.
    QString terminal;
    /// That terminal's key for encrypting card data.
    QString publicKey;
    std::optional<BRKAutofill> autofill;
    std::optional<BRKScoring> scoring;
    std::vector<BRKPaymentInfo> paymentInfo;
    std::vector<BRKCard> cards;
    Values values;
    std::optional<BRKRejectionInfo> rejectionInfo;
    std::optional<BRKOptions> options;

    [[nodiscard]] static BRKOrderStatusResponse fromJson(JsonReader& reader);
};

} // namespace parvelo
