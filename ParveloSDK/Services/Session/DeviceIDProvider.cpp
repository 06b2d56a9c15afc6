#include "ParveloSDK/Services/Session/DeviceIDProvider.h"

#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/dispatch/WorkItem.h"
#include "platform/core/encoding/Uuid.h"
#include "platform/store/DeviceIdentifier.h"
#include "platform/store/Directories.h"

#include <map>
#include <memory>
#include <mutex>

namespace parvelo {

namespace {

/// The read of one application's identifier, and what it found.
struct Reading {
    WorkItem work;
    std::shared_ptr<std::optional<QString>> found = std::make_shared<std::optional<QString>>();
};

/// The read of the current application's identifier, begun on a background queue if it had not begun.
Reading begin()
{
    // Never destroyed: a read may still run on the queue as the process ends.
    static auto* const mutex = new std::mutex;
    static auto* const readings = new std::map<QString, Reading>;
    const std::scoped_lock lock(*mutex);
    const auto [reading, isNew] = readings->try_emplace(store::applicationSupportDirectory());
    if (isNew) {
        // Written before the work ends, and read only once it has, by whoever waits for it.
        reading->second.work = WorkItem([found = reading->second.found] {
            const auto identifier = store::deviceIdentifier();
            *found = identifier ? std::optional(uuidString(*identifier)) : std::nullopt;
        });
        DispatchQueue::global().async([work = reading->second.work] { work.perform(); });
    }
    return reading->second;
}

} // namespace

void DeviceIDProvider::load()
{
    static_cast<void>(begin());
}

void DeviceIDProvider::whenKnown(std::function<void()> then)
{
    const Reading reading = begin();
    // Handed on whole, so that what `then` holds is released on the main thread.
    DispatchQueue::global().async([work = reading.work, then = std::move(then)]() mutable {
        work.perform();
        work.wait();
        DispatchQueue::main().async(std::move(then));
    });
}

std::optional<QString> DeviceIDProvider::deviceId() const
{
    const Reading reading = begin();
    reading.work.perform();
    reading.work.wait();
    return *reading.found;
}

} // namespace parvelo
