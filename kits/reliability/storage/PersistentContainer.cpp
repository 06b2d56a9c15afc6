/*
 * Opens a SQLite store on a serial queue and runs every transaction on that same queue, so the
 * shared `Stack` needs no lock. The constructor queues the load first, `perform` waits its turn
 * behind it, and the destructor queues the close. A null `database` is how `perform` recognises a
 * load that failed.
 */
#include "kits/reliability/storage/PersistentContainer.h"

#include "kits/reliability/storage/LoggerDirectory.h"
#include "platform/core/Callback.h"

#include <QDir>

#include <utility>

namespace parvelo::reliability {

namespace {

Result<QString> storePath(const StoreDescription& description)
{
    if (description.storeType == StoreType::inMemory) {
        return QStringLiteral(":memory:");
    }
    Result<QString> directory = description.directory ? *description.directory : loggerDirectory();
    return mapValue(std::move(directory),
                    [&](const QString& path) { return QDir(path).filePath(description.fileName + ".sqlite"); });
}

} // namespace

PersistentContainer::PersistentContainer(const StoreDescription& description, EntityDescription entity,
                                         Completion<void> onLoaded)
    : m_queue(DispatchQueue::serial("com.brenmar.reliabilityKit.store." + description.fileName))
    , m_stack(std::make_shared<Stack>(Stack{.entity = std::move(entity)}))
{
    // The path is worked out on the constructing thread, because the capture is evaluated before
    // the block is queued. The block holds the stack itself rather than `this`, so it can outlive
    // the container.
    m_queue.async([stack = m_stack, path = storePath(description), onLoaded = std::move(onLoaded)] {
        callIfSet(onLoaded, stack->load(path));
    });
}

PersistentContainer::~PersistentContainer()
{
    m_queue.async([stack = m_stack] { stack->database.reset(); });
}

std::optional<Result<void>> PersistentContainer::perform(const Transaction& body)
{
    return m_queue.sync([&]() -> std::optional<Result<void>> {
        if (!m_stack->database) {
            return std::nullopt;
        }
        RecordTable table(*m_stack->database, m_stack->entity);
        return m_stack->database->transaction([&] { return body(table); });
    });
}

Result<void> PersistentContainer::Stack::load(const Result<QString>& path)
{
    if (!path) {
        return std::unexpected(path.error());
    }
    auto opened = store::Database::open(*path);
    if (!opened) {
        return std::unexpected(opened.error());
    }
    Result<void> created = RecordTable(**opened, entity).createIfNeeded();
    // The database is kept only once its table exists. Otherwise `opened` closes it on return.
    if (created) {
        database = *std::move(opened);
    }
    return created;
}

} // namespace parvelo::reliability
