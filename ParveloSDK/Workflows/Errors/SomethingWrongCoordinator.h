/*
 * Declares the sheet for an error that can be retried, the sources it can be given and the two
 * results it finishes with.
 */
#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"
#include "ParveloSDK/Telemetry/AnalyticsParameters.h"
#include "platform/core/Error.h"

#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

enum class SomethingWrongCoordinatorResult { close, retry };

/// Where the error came from.
enum class SomethingWrongSource { auth, personalData, paymentScreen, config, schedule };

/// Shows an error after which the customer may try again.
class SomethingWrongCoordinator : public ModalCoordinator<SomethingWrongCoordinatorResult> {
public:
    SomethingWrongCoordinator(std::optional<Error> error, SomethingWrongSource source,
                              std::shared_ptr<CommonDIContext> di);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    void retry();
    void close();
    // Sends the report and nothing more; finishing is left to the caller.
    void reportClosed(BRMAAuth callSupport);

    // Empty when a step failed without an error; the sheet then shows the general text with no
    // code.
    std::optional<Error> m_error;
    SomethingWrongSource m_source;
    std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
