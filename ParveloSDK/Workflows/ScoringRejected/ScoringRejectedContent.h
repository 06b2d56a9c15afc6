#pragma once

#include "ParveloSDK/Model/Order/BRKRejectionInfo.h"
#include "ParveloSDK/Model/Partner/ConfigRejectionSolution.h"

#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

namespace parvelo {

class ILoggingService;

/// What the rejection screen says and offers. What is absent is not shown.
struct ScoringRejectedContent {
    struct Button {
        QString title;
        /// The address that the button opens; without one it closes the SDK.
        std::optional<QUrl> url{};

        bool operator==(const Button&) const = default;
    };

    std::optional<QString> primaryTitle;
    std::optional<QString> secondaryTitle;
    std::optional<Button> primaryButton;
    std::optional<Button> secondaryButton;
    std::optional<QString> infoBoxText;
};

/// The first of the partner's solutions for the rejection's code, with the rejection's values in its placeholders, or
/// else the default texts. A button whose action cannot be used closes the SDK, and is logged if there is
/// `rejectionInfo`.
[[nodiscard]] ScoringRejectedContent makeRejectionContent(const std::vector<ConfigRejectionSolution>& solutions,
                                                          const std::optional<BRKRejectionInfo>& rejectionInfo,
                                                          ILoggingService& loggingService);

} // namespace parvelo
