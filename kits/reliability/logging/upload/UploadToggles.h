#pragma once

#include "kits/reliability/toggles/FeatureDescription.h"

namespace parvelo::reliability {

/// On: `LogSendScheduler` sends the logs. Off: `LogPollingJob` does.
[[nodiscard]] FeatureDescription<bool> schedulerForVeskOutput();

/// On: `LogPollingJob` keeps polling, whatever the silence interval.
[[nodiscard]] FeatureDescription<bool> iterativeLogsSending();

} // namespace parvelo::reliability
