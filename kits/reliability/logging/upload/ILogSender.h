#pragma once

#include "kits/reliability/logging/upload/UploadObject.h"
#include "platform/core/Result.h"

namespace parvelo::reliability {

/// Posts batches to the log-collection service. It never retries.
class ILogSender {
public:
    virtual ~ILogSender() = default;

    /// Whether a request is in flight. Callers start no second one meanwhile.
    [[nodiscard]] virtual bool isSending() const = 0;
    /// When a batch was last accepted, in seconds since 1970; 0 if none ever was.
    [[nodiscard]] virtual double lastSendingTimestamp() const = 0;
    /// Completes once, on any thread, unless the sender is released first. Completes at once when it makes no request.
    virtual void send(const LogBatch& batch, Completion<void> completion) = 0;
};

} // namespace parvelo::reliability
