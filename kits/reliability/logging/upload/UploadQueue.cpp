/*
 * Creates the upload queue on first use and, at the same moment, registers a routine with Qt that
 * waits up to one second for the queue when the application object is destroyed.
 */
#include "kits/reliability/logging/upload/UploadQueue.h"

#include <QCoreApplication>

#include <chrono>
#include <future>
#include <memory>

namespace parvelo::reliability {

namespace {

constexpr std::chrono::seconds quitGrace{1};

void drainUploadQueue()
{
    // Shared with the task, because the wait may time out and this function return before the task
    // sets the promise.
    const auto drained = std::make_shared<std::promise<void>>();
    const std::future<void> done = drained->get_future();
    // On a serial queue this marker runs after everything queued before it.
    uploadQueue().async([drained] { drained->set_value(); });
    done.wait_for(quitGrace);
}

} // namespace

DispatchQueue uploadQueue()
{
    // Never destroyed: the application object may go after this library's statics.
    static const DispatchQueue* const queue = [] {
        qAddPostRoutine(drainUploadQueue);
        return new DispatchQueue(DispatchQueue::serial("com.brenmar.reliabilityKit.vesk"));
    }();
    return *queue;
}

} // namespace parvelo::reliability
