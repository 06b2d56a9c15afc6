/*
 * Chooses the list to use at each read: the stored copy if it decodes and passes the check, else
 * the fallback file under the same check. The object caches neither, so a bad list is read and
 * reported anew each time. Saving makes no check of its own; a bad list saved here is refused at
 * the next read.
 */
#include "kits/pinning/list/HostsAndPinsDefaultsStorage.h"

#include "platform/core/Callback.h"
#include "platform/store/Files.h"

#include <utility>

namespace parvelo::pinning {

namespace {

/// Beside the list's own key: the list itself is kept as the bare array that earlier releases read.
constexpr char requestTimeKeySuffix[] = ".requestedAt";

QVariantMap stampOf(const BootTime& time)
{
    return {{"bootId", time.bootId}, {"sinceBootMs", qint64{time.sinceBoot.count()}}};
}

/// A stamp of another start of the machine is of an earlier one, and so is one that cannot be read.
bool isLater(const QVariant& stamp, const BootTime& time)
{
    // Both times count from the start of the machine, so they compare only under the same bootId.
    // A stamp of 5000 is later than a time of 3000; equal times are not later.
    const QVariantMap fields = stamp.toMap();
    return fields.value("bootId").toByteArray() == time.bootId
           && fields.value("sinceBootMs").toLongLong() > time.sinceBoot.count();
}

} // namespace

HostsAndPinsDefaultsStorage::HostsAndPinsDefaultsStorage(std::shared_ptr<store::UserDefaults> userDefaults,
                                                         QString cachedHostsAndPinsDefaultsKey,
                                                         std::optional<QString> hardcodedHostsAndPinsFilePath,
                                                         HostsAndPinsRules rules, RefusalObserver onRefusal)
    : m_userDefaults(std::move(userDefaults))
    , m_cachedHostsAndPinsDefaultsKey(std::move(cachedHostsAndPinsDefaultsKey))
    , m_hardcodedHostsAndPinsFilePath(std::move(hardcodedHostsAndPinsFilePath))
    , m_rules(std::move(rules))
    , m_onRefusal(std::move(onRefusal))
{
}

std::optional<SourcedHostsAndPins> HostsAndPinsDefaultsStorage::sourcedHostsAndPins() const
{
    if (auto downloaded = downloadedList()) {
        return SourcedHostsAndPins{*std::move(downloaded), HostsAndPinsSource::storedCopy};
    }
    if (auto fallback = fallbackHostsAndPins()) {
        return SourcedHostsAndPins{*std::move(fallback), HostsAndPinsSource::fallbackFile};
    }
    return std::nullopt;
}

void HostsAndPinsDefaultsStorage::saveHostsAndPins(const Configuration& configuration, const BootTime& requestedAt)
{
    const QString requestTimeKey = m_cachedHostsAndPinsDefaultsKey + requestTimeKeySuffix;
    // List and stamp go in by one call, so that a stamp stays with the list whose request it
    // dates.
    const QVariantMap values{
        {m_cachedHostsAndPinsDefaultsKey, Json(configuration.payload).serialize()},
        {requestTimeKey, stampOf(requestedAt)},
    };
    m_userDefaults->setIf(values, [&](const QVariantMap& current) {
        // Answers can arrive out of order: with the list of a request at 2000 ms stored, one sent
        // at 1000 ms in the same boot is dropped. Without a stored list, a stamp left behind
        // counts for nothing.
        return !current.contains(m_cachedHostsAndPinsDefaultsKey)
               || !isLater(current.value(requestTimeKey), requestedAt);
    });
}

std::optional<HostsAndPins> HostsAndPinsDefaultsStorage::downloadedList() const
{
    const auto bytes = m_userDefaults->data(m_cachedHostsAndPinsDefaultsKey);
    // Having no copy is the normal state before the first download and is not reported.
    if (!bytes) {
        return std::nullopt;
    }
    auto list = decodeJson<HostsAndPins>(*bytes);
    if (!list) {
        refuse(HostsAndPinsSource::storedCopy, list.error().description());
        return std::nullopt;
    }
    return checked(*std::move(list), HostsAndPinsSource::storedCopy);
}

std::optional<HostsAndPins> HostsAndPinsDefaultsStorage::fallbackHostsAndPins() const
{
    if (!m_hardcodedHostsAndPinsFilePath) {
        return std::nullopt;
    }
    const auto bytes = store::readFile(*m_hardcodedHostsAndPinsFilePath, maxHostsAndPinsFileSize);
    // Unlike a missing copy, a file that is configured but cannot be read is reported.
    if (!bytes) {
        refuse(HostsAndPinsSource::fallbackFile, bytes.error().localizedDescription());
        return std::nullopt;
    }
    auto configuration = decodeJson<Configuration>(*bytes);
    if (!configuration) {
        refuse(HostsAndPinsSource::fallbackFile, configuration.error().description());
        return std::nullopt;
    }
    return checked(std::move(configuration->payload), HostsAndPinsSource::fallbackFile);
}

std::optional<HostsAndPins> HostsAndPinsDefaultsStorage::checked(HostsAndPins list, HostsAndPinsSource source) const
{
    // A copy that passed when it was downloaded can fail here, as the rules may have come to
    // require another host since.
    if (const auto problem = problemOf(list, m_rules)) {
        refuse(source, *problem);
        return std::nullopt;
    }
    return list;
}

void HostsAndPinsDefaultsStorage::refuse(HostsAndPinsSource source, const QString& problem) const
{
    callIfSet(m_onRefusal, RefusedHostsAndPins{.source = source, .problem = problem});
}

} // namespace parvelo::pinning
