#pragma once

#include "kits/reliability/storage/EntityDescription.h"
#include "kits/reliability/storage/RecordTable.h"
#include "platform/core/Result.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace parvelo::reliability {

enum class StoreType { sqlite, inMemory };

struct StoreDescription {
    /// Without the ".sqlite".
    QString fileName;
    StoreType storeType = StoreType::sqlite;
    /// The logger directory when there is none.
    std::optional<QString> directory{};
};

/// One store file with the table of one entity. The file is opened and closed on a private queue, so a
/// slow or locked disk holds up only those who ask for records. A load that fails is not tried again.
class PersistentContainer {
public:
    using Transaction = std::function<Result<void>(RecordTable&)>;

    /// `onLoaded` runs on the private queue, before any transaction.
    PersistentContainer(const StoreDescription& description, EntityDescription entity, Completion<void> onLoaded);
    ~PersistentContainer();

    PersistentContainer(const PersistentContainer&) = delete;
    PersistentContainer& operator=(const PersistentContainer&) = delete;

    /// Waits for the load and for earlier transactions; commits if the body succeeds and rolls back
    /// otherwise. Answers nothing if the store did not load.
    [[nodiscard]] std::optional<Result<void>> perform(const Transaction& body);

private:
    /// Touched only on the queue.
    struct Stack {
        EntityDescription entity;
        std::unique_ptr<store::Database> database{};

        [[nodiscard]] Result<void> load(const Result<QString>& path);
    };

    const DispatchQueue m_queue;
    const std::shared_ptr<Stack> m_stack;
};

/// Carries the value of a step out of a transaction's body, which itself answers only success or failure.
template <class T>
[[nodiscard]] Result<void> assignValue(Result<T> step, T& destination)
{
    if (!step) {
        return std::unexpected(step.error());
    }
    destination = *std::move(step);
    return {};
}

} // namespace parvelo::reliability
