/*
 * Stores, for each downloaded target, the fingerprint of the shipped certificate it replaced. The
 * records form one dictionary in the user defaults, and the absence of a shipped certificate is
 * written as a marker text and turned back into an empty optional on reading.
 */
#include "tds-wrapper/storage/FingerprintReplacementsRepository.h"

#include <utility>

namespace parvelo::tds_wrapper {

namespace {

constexpr auto dictionaryKey = "replacedFingerprintsKey";
// The marker keeps an entry in place even when nothing was shipped; without an entry, reconciling
// would never look at that target.
constexpr auto noFingerprint = "null";

} // namespace

FingerprintReplacementsRepository::FingerprintReplacementsRepository(UserDefaultsProvider provider)
    : m_provider(std::move(provider))
{
}

void FingerprintReplacementsRepository::saveReplacements(const std::vector<FingerprintReplacement>& replacements) const
{
    std::map<CertificateTarget, QVariant> entries;
    // Of two replacements for one target in the same call, `emplace` keeps the first.
    for (const auto& [target, fingerprint] : replacements)
        entries.emplace(target, fingerprint.value_or(noFingerprint));
    m_provider.merge(entries, dictionaryKey);
}

std::vector<FingerprintReplacement> FingerprintReplacementsRepository::fetchReplacements() const
{
    std::vector<FingerprintReplacement> replacements;
    for (const auto& [target, stored] : m_provider.dictionary<QString>(dictionaryKey))
        replacements.push_back({target, stored == noFingerprint ? std::nullopt : std::optional(stored)});
    return replacements;
}

void FingerprintReplacementsRepository::removeReplacements(const std::vector<CertificateTarget>& targets) const
{
    m_provider.removeValues(targets, dictionaryKey);
}

} // namespace parvelo::tds_wrapper
