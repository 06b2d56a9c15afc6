/*
 * Builds one-shot and repeating firings out of delayed work items. Each start creates a `Run`,
 * which owns the closure and schedules its next beat on the queue; the `Timer` holds only the
 * latest `Run` and cancels the one it replaces. A cancelled `Run` has lost its closure, and that
 * is what ends a series.
 */
#include "platform/core/dispatch/Timer.h"

#include "platform/core/Lifetime.h"
#include "platform/core/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <utility>

namespace parvelo {

namespace {

using std::chrono::nanoseconds;

// The floor also keeps a zero interval away from the remainder taken in `beat`, which would divide
// by it.
constexpr nanoseconds shortestInterval = std::chrono::milliseconds(1);

nanoseconds uptime()
{
    return clampedDelay(Clock::current()->uptime());
}

} // namespace

/// One start of a timer, up to its last firing or its cancellation.
class Timer::Run : public std::enable_shared_from_this<Run> {
public:
    using Fire = std::function<void()>;

    Run(DispatchQueue queue, std::optional<nanoseconds> interval, Fire fire)
        : m_queue(std::move(queue))
        , m_interval(interval)
        , m_fire(std::make_shared<Fire>(std::move(fire)))
    {
    }

    void schedule(nanoseconds delay)
    {
        const std::scoped_lock lock(m_mutex);
        // A closure that stops its timer empties `m_fire`, so the call that `beat` makes
        // afterwards schedules nothing.
        if (m_fire) {
            m_due = uptime() + delay;
            m_nextBeat = m_queue.asyncAfter(delay, ifAlive(weak_from_this(), [this] { beat(); }));
        }
    }

    void cancel()
    {
        std::shared_ptr<Fire> droppedAfterUnlocking;
        const std::scoped_lock lock(m_mutex);
        droppedAfterUnlocking.swap(m_fire);
        m_nextBeat.cancel();
    }

    [[nodiscard]] bool isActive()
    {
        const std::scoped_lock lock(m_mutex);
        return m_fire != nullptr;
    }

private:
    void beat()
    {
        std::unique_lock lock(m_mutex);
        const nanoseconds due = m_due;
        // A single firing gives up its closure before the call, so `isActive` is already false
        // inside it.
        const auto fire = m_interval ? m_fire : std::exchange(m_fire, nullptr);
        lock.unlock();
        if (fire && *fire) {
            (*fire)();
        }
        if (m_interval) {
            const nanoseconds lateness = std::max(uptime() - due, nanoseconds::zero());
            // Aims at the next multiple of the interval after the due time. With 100 ms, a beat
            // due at 1000 whose closure returns at 1250 is 250 late; 250 % 100 is 50, so the next
            // comes 50 ms later, at 1300, and those of 1100 and 1200 are skipped.
            schedule(*m_interval - lateness % *m_interval);
        }
    }

    const DispatchQueue m_queue;
    const std::optional<nanoseconds> m_interval;
    std::mutex m_mutex;
    /// Empty once the run is over. Shared, so that it survives being cancelled by its own call.
    std::shared_ptr<Fire> m_fire;
    WorkItem m_nextBeat;
    nanoseconds m_due{};
};

Timer::Timer(DispatchQueue queue)
    : m_queue(std::move(queue))
{
}

Timer::~Timer()
{
    stop();
}

void Timer::startOnce(Seconds delay, std::function<void()> fire)
{
    const auto run = std::make_shared<Run>(m_queue, std::nullopt, std::move(fire));
    // Replaced before scheduling: if another thread stops the timer in between, the run is already
    // cancelled and `schedule` does nothing.
    replaceRun(run);
    run->schedule(clampedDelay(delay));
}

void Timer::startRepeating(Seconds interval, std::function<void()> fire)
{
    startRepeating(interval, interval, std::move(fire));
}

void Timer::startRepeating(Seconds firstDelay, Seconds interval, std::function<void()> fire)
{
    const auto run =
        std::make_shared<Run>(m_queue, std::max(clampedDelay(interval), shortestInterval), std::move(fire));
    replaceRun(run);
    run->schedule(clampedDelay(firstDelay));
}

void Timer::stop()
{
    replaceRun(nullptr);
}

bool Timer::isActive() const
{
    const auto run = m_run.get();
    return run && run->isActive();
}

void Timer::replaceRun(std::shared_ptr<Run> run)
{
    if (const auto previous = m_run.exchange(std::move(run))) {
        previous->cancel();
    }
}

} // namespace parvelo
