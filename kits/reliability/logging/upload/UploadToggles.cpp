/*
 * Describes the two switches of the log upload. With the default values VeskOutput picks the
 * scheduler, and the iterative switch, which concerns the polling job, matters only once the first
 * is off.
 */
#include "kits/reliability/logging/upload/UploadToggles.h"

namespace parvelo::reliability {

namespace {

constexpr char toggleGroup[] = "ReliabilityKit";

} // namespace

FeatureDescription<bool> schedulerForVeskOutput()
{
    return {
        .id = "ostrel-mobile-ios/scheduler-for-vesk-output",
        .name = "Use new send system for vesk logs",
        .issueKey = "LOGS-2",
        .group = toggleGroup,
        .defaultValue = true,
    };
}

FeatureDescription<bool> iterativeLogsSending()
{
    return {
        .id = "ostrel-mobile-ios/iterative-logs-sending",
        .name = "Send logs iteratively",
        .issueKey = "LOGS-1",
        .group = toggleGroup,
        .defaultValue = false,
    };
}

} // namespace parvelo::reliability
