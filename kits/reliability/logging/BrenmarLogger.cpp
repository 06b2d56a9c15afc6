/*
 * Turns each call into one entry and gives it to the processors registered for the environment
 * that is set at that moment. A disabled logger, or one without receivers, returns before any text
 * is rendered. Each environment has two lists of processors, which are joined only on reading.
 */
#include "kits/reliability/logging/BrenmarLogger.h"

#include "kits/reliability/errors/ChainableError.h"
#include "kits/reliability/errors/ErrorValue.h"
#include "kits/reliability/values/ValueText.h"
#include "platform/core/time/Clock.h"
#include "platform/core/time/Dates.h"

#include <utility>

namespace parvelo::reliability {

namespace {

QString rendered(const QVariant& item)
{
    if (const auto error = errorIn(item)) {
        // A link describes its whole chain, any other error just its localized text.
        const auto* chained = error->as<ChainableError>();
        return chained ? chained->description() : error->localizedDescription();
    }
    if (item.typeId() != QMetaType::QVariantList && item.typeId() != QMetaType::QStringList) {
        return valueText(item);
    }
    // Elements of a list run together, whereas `messageOf` puts spaces between items: a list that
    // renders as x and y, followed by an item z, reads "xy z".
    QString text;
    for (const QVariant& element : item.toList()) {
        text += rendered(element);
    }
    return text;
}

QString messageOf(const QVariantList& items)
{
    QString message;
    for (const QVariant& item : items) {
        // Tests the text so far, not the position, so empty items at the start add no space, while
        // a later empty one still does.
        if (!message.isEmpty()) {
            message += ' ';
        }
        message += rendered(item);
    }
    return message;
}

LogEntry entryOf(LogCall call)
{
    return {
        .message = messageOf(call.items),
        .level = call.level,
        .metadata = std::move(call.metadata),
        .tag = std::move(call.tag),
        .timestamp = secondsSinceEpoch(Clock::current()->now()).count(),
        .file = std::move(call.site.file),
        .line = call.site.line,
        .function = std::move(call.site.function),
        .thread = std::move(call.thread),
    };
}

void append(BrenmarLogger::Processors& list, const BrenmarLogger::Processors& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

} // namespace

const std::shared_ptr<BrenmarLogger>& BrenmarLogger::shared()
{
    // Never destroyed: background work may still log while the process ends.
    static const auto* const logger = new std::shared_ptr(std::make_shared<BrenmarLogger>());
    return *logger;
}

void BrenmarLogger::log(LogCall call)
{
    if (!m_isEnabled) {
        return;
    }
    // A copy, so the loop below is not disturbed when processors are added or removed meanwhile.
    // Its shared pointers keep a removed processor alive until the loop ends.
    const Processors receivers = processors(m_environment);
    if (receivers.empty()) {
        return;
    }
    const LogEntry entry = entryOf(std::move(call));
    for (const auto& processor : receivers) {
        processor->process(entry);
    }
}

void BrenmarLogger::addProcessors(const Processors& processors, Log::Env environment)
{
    // `operator[]` creates the environment's registration on first use.
    m_registrations.with([&](auto& registrations) { append(registrations[environment].processors, processors); });
}

void BrenmarLogger::addAdditionalProcessors(const Processors& processors, Log::Env environment)
{
    m_registrations.with(
        [&](auto& registrations) { append(registrations[environment].additionalProcessors, processors); });
}

void BrenmarLogger::removeProcessor(const std::shared_ptr<ILogEntryProcessor>& processor, Log::Env environment)
{
    // Erases every entry with this pointer, so a processor added twice is gone after one call. The
    // additional processors stay.
    m_registrations.with([&](auto& registrations) { std::erase(registrations[environment].processors, processor); });
}

BrenmarLogger::Processors BrenmarLogger::processors(Log::Env environment) const
{
    Registration registration = m_registrations.with([environment](const auto& registrations) {
        // Looking up with `find` leaves the map unchanged for an environment that has no
        // registration.
        const auto found = registrations.find(environment);
        return found == registrations.end() ? Registration() : found->second;
    });
    append(registration.processors, registration.additionalProcessors);
    // A member of a local is not moved implicitly on return, so without `std::move` the list would
    // be copied.
    return std::move(registration.processors);
}

void BrenmarLogger::reset()
{
    m_registrations.set({});
}

} // namespace parvelo::reliability
