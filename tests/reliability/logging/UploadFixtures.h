/*
 * Supplies what the storage and upload tests share: one upload configuration, fixed client
 * parameters, and helpers that fill a store and read its messages back.
 */
#pragma once

#include "kits/reliability/logging/storage/ILogsStorage.h"
#include "kits/reliability/logging/upload/IVeskParametersProvider.h"
#include "kits/reliability/logging/upload/VeskOutput.h"

#include <QStringList>

namespace parvelo::reliability {

// The two limits of 200 cap a batch and what the store keeps between attempts.
inline constexpr VeskOutput::Configuration productionUpload{Seconds(1), Seconds(1), 200, 200};

class FixedParameters final : public IVeskParametersProvider {
public:
    void getParameters(std::function<void(VeskClientParameters)> completion) override
    {
        // Answers before returning. The extra "system" loses to "bnpl_sdk_ios" in the uploaded
        // entry.
        completion({ReliabilityEnv("device", std::nullopt, "sso", std::nullopt, "origin"),
                    "bnpl_sdk_ios",
                    {{"system", "extra"}}});
    }
};

/// Stores "e1", the oldest, to "e<count>".
inline void fill(ILogsStorage& storage, int count)
{
    for (int number = 1; number <= count; ++number) {
        // Timestamps follow the numbers, so "oldest" and "lowest number" mean the same in every
        // test.
        storage.log({.message = 'e' + QString::number(number), .timestamp = static_cast<double>(number)});
    }
}

// A limit of 0 returns everything, oldest first.
inline QStringList storedMessages(ILogsStorage& storage, int limit = 0)
{
    QStringList messages;
    for (const LogContainer& stored : storage.getLogs(limit)) {
        messages.append(stored.log.message);
    }
    return messages;
}

} // namespace parvelo::reliability
