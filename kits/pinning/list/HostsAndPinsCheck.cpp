/*
 * Builds the rules for a list of hosts and pins from server addresses, and looks for the first
 * breach of them in a list. The entries are gone through in order and the required hosts come
 * last, so the sentence returned names one fault even where a list has several. Nothing is kept
 * between calls.
 */
#include "kits/pinning/list/HostsAndPinsCheck.h"

#include "platform/core/encoding/Base64.h"
#include "platform/net/Origin.h"

#include <algorithm>
#include <iterator>

namespace parvelo::pinning {

namespace {

/// A SHA-256 digest.
constexpr qsizetype pinnedDigestSize = 32;
/// Past this a pin is quoted in part: it comes from a file or a server, and is no pin anyway.
constexpr qsizetype longestQuotedPin = 60;

bool isPin(const QString& text)
{
    // The digest's Base64 has 44 characters. A digest in hex is also readable as Base64, but its
    // 64 characters decode to 48 bytes and fail on the size.
    const auto digest = decodeBase64(text);
    // Pins are compared as text, so one that is not written as the digest's own Base64 would never match.
    return digest && digest->size() == pinnedDigestSize && encodeBase64(*digest) == text;
}

QString quoted(const QString& text)
{
    // A pin of 44 characters is quoted whole; a text of 100 shows its first 60 and the count.
    if (text.size() <= longestQuotedPin) {
        return u'"' + text + u'"';
    }
    return QStringLiteral("\"%1…\" (%2 characters)").arg(text.first(longestQuotedPin)).arg(text.size());
}

bool isSameHost(const QString& first, const QString& second)
{
    return first.compare(second, Qt::CaseInsensitive) == 0;
}

std::optional<QString> problemOf(const BRMSSLPinningPayload& entry, qsizetype index)
{
    if (entry.host.isEmpty()) {
        return QStringLiteral("Its entry %1 names no host.").arg(index);
    }
    if (entry.pins.empty()) {
        return QStringLiteral("The host %1 has no pins.").arg(quoted(entry.host));
    }
    for (const Pin& pin : entry.pins) {
        if (!isPin(pin.pin)) {
            // Both texts go in by one call of arg, which fills the markers in one pass, so a %2
            // within the quoted pin is left alone.
            return QStringLiteral("The pin %1 of the host %2 is not the Base64 of a SHA-256 digest.")
                .arg(quoted(pin.pin), quoted(entry.host));
        }
    }
    return std::nullopt;
}

QString leftOut(const HostsAndPinsRules::RequiredHost& required)
{
    if (required.settings.isEmpty()) {
        return QStringLiteral("It leaves out the host %1, which must be pinned.").arg(quoted(required.host));
    }
    QStringList names;
    for (const QString& setting : required.settings) {
        names.append(quoted(setting));
    }
    // Taken before takeLast shortens the list. Settings A, B and C become "A", "B" and "C", while
    // a single one leaves names empty and stands alone.
    const bool isOne = names.size() == 1;
    const QString last = names.takeLast();
    const QString settings = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    return QStringLiteral("It leaves out %1, the host of %2, which must be pinned; if %3 a wrong host, mend %4.")
        .arg(quoted(required.host), settings,
             isOne ? QStringLiteral("that setting names") : QStringLiteral("those settings name"),
             isOne ? QStringLiteral("it") : QStringLiteral("them"));
}

} // namespace

HostsAndPinsRules HostsAndPinsRules::pinning(const QList<std::pair<QString, QUrl>>& servers)
{
    HostsAndPinsRules rules;
    for (const auto& [setting, address] : servers) {
        const QString host = net::canonicalHost(address);
        if (host.isEmpty()) {
            continue;
        }
        const auto isIt = [&](const RequiredHost& required) { return isSameHost(required.host, host); };
        auto found = std::ranges::find_if(rules.requiredHosts, isIt);
        if (found == rules.requiredHosts.end()) {
            rules.requiredHosts.append({.host = host});
            // The append may move the elements, so the iterator is taken anew.
            found = std::prev(rules.requiredHosts.end());
        }
        // An unnamed setting still makes its host required; leftOut then reports the host alone.
        // Two settings on one host share an entry that holds both names.
        if (!setting.isEmpty() && !found->settings.contains(setting)) {
            found->settings.append(setting);
        }
    }
    return rules;
}

std::optional<QString> problemOf(const HostsAndPins& list, const HostsAndPinsRules& rules)
{
    if (list.empty()) {
        return QStringLiteral("It lists no host.");
    }
    for (qsizetype index = 0; index < std::ssize(list); ++index) {
        if (auto problem = problemOf(list[index], index)) {
            return problem;
        }
    }
    for (const HostsAndPinsRules::RequiredHost& required : rules.requiredHosts) {
        const auto namesIt = [&](const BRMSSLPinningPayload& entry) { return isSameHost(entry.host, required.host); };
        if (!std::ranges::any_of(list, namesIt)) {
            return leftOut(required);
        }
    }
    return std::nullopt;
}

} // namespace parvelo::pinning
