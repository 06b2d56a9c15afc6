/*
 * Declares the service that downloads the banks through the SDK and, as a separate synchronous
 * step, narrows them to those that can be opened here.
 */
#pragma once

#include "kits/acquiring/ui/bundle/BundleImageProvider.h"
#include "kits/acquiring/ui/sbp/services/SBPBankAppAvailabilityChecker.h"
#include "kits/acquiring/ui/sbp/services/SBPBanksService.h"

#include <memory>

namespace parvelo::acquiring {

// Enough for the shared_ptr member; the source file includes the full type.
class AcquiringSdk;

class DefaultSBPBanksService final : public SBPBanksService {
public:
    DefaultSBPBanksService(std::shared_ptr<AcquiringSdk> coreSDK, BundleImageProvider bundleImageProvider,
                           SBPBankAppAvailabilityChecker bankAppAvailabilityChecker);

    void loadBanks(Completion<GetSBPBanksPayload> completion) override;
    // Asks the checker anew on each call, so the same banks can give another result after an
    // application is installed or removed.
    [[nodiscard]] PreparedBanks prepareBanks(const std::vector<SBPBank>& banks) const override;

private:
    [[nodiscard]] std::vector<SBPBank> availableBanks(const std::vector<SBPBank>& banks) const;
    [[nodiscard]] SBPBank makerBank() const;

    std::shared_ptr<AcquiringSdk> m_coreSDK;
    BundleImageProvider m_bundleImageProvider;
    SBPBankAppAvailabilityChecker m_bankAppAvailabilityChecker;
};

} // namespace parvelo::acquiring
