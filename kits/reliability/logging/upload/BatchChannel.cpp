#include "kits/reliability/logging/upload/BatchChannel.h"

#include <utility>

namespace parvelo::reliability {

void BatchChannel::deliver(const std::vector<LogContainer>& logs, const LogBatch& batch,
                           Completion<void> completion) const
{
    const auto settle = [storage = storage, cacheSize = cacheSize, logs,
                         completion = std::move(completion)](const Result<void>& outcome) {
        if (outcome) {
            storage->remove(logs);
        }
        storage->removeOldEntries(cacheSize);
        completion(outcome);
    };
    // The sender answers on the session's queue, where a slow disk would hold up everybody's answers.
    sender->send(batch, [queue = queue, settle](const Result<void>& outcome) {
        queue.async([settle, outcome] { settle(outcome); });
    });
}

} // namespace parvelo::reliability
