#pragma once

#include "tds-wrapper/storage/UserDefaultsProvider.h"

#include <optional>
#include <vector>

namespace parvelo::tds_wrapper {

/// Which shipped certificate a download replaced when it was stored.
struct FingerprintReplacement {
    CertificateTarget target;
    /// None if no certificate was shipped for the target.
    std::optional<QString> sha256Fingerprint;
};

class FingerprintReplacementsRepository {
public:
    explicit FingerprintReplacementsRepository(UserDefaultsProvider provider);

    void saveReplacements(const std::vector<FingerprintReplacement>& replacements) const;
    [[nodiscard]] std::vector<FingerprintReplacement> fetchReplacements() const;
    void removeReplacements(const std::vector<CertificateTarget>& targets) const;

private:
    UserDefaultsProvider m_provider;
};

} // namespace parvelo::tds_wrapper
