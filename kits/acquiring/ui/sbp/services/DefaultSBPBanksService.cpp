/*
 * Loads the banks through the SDK and turns them into the list to show. Preparing keeps the banks
 * whose application is installed, then looks for the maker's bank: a listed one moves to the
 * front, and a missing one is built from the constants here if its application is installed. Only
 * in these two cases is a row preselected.
 */
#include "kits/acquiring/ui/sbp/services/DefaultSBPBanksService.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "platform/core/Url.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr char makerName[] = "Бренмар";
constexpr char makerSchema[] = "brenmarbank";
constexpr char makerLogoName[] = "brenmar_40";
constexpr char makerLogoExtension[] = "png";

bool namesMaker(const SBPBank& bank)
{
    // Matches part of the name and respects case, so a longer name that contains the maker's also
    // counts.
    return bank.name.contains(QString::fromUtf8(makerName));
}

/// A downloaded list must not be able to point at anything on this computer.
SBPBank withoutLocalLogo(SBPBank bank)
{
    if (bank.logoURL && !isSecureWebUrl(*bank.logoURL)) {
        // Only the logo is dropped; the bank stays in the list.
        bank.logoURL.reset();
    }
    return bank;
}

} // namespace

DefaultSBPBanksService::DefaultSBPBanksService(std::shared_ptr<AcquiringSdk> coreSDK,
                                               BundleImageProvider bundleImageProvider,
                                               SBPBankAppAvailabilityChecker bankAppAvailabilityChecker)
    : m_coreSDK(std::move(coreSDK))
    , m_bundleImageProvider(bundleImageProvider)
    , m_bankAppAvailabilityChecker(std::move(bankAppAvailabilityChecker))
{
}

void DefaultSBPBanksService::loadBanks(Completion<GetSBPBanksPayload> completion)
{
    m_coreSDK->loadSBPBanks(std::move(completion));
}

PreparedBanks DefaultSBPBanksService::prepareBanks(const std::vector<SBPBank>& banks) const
{
    // Filtering comes first, so the search below finds the maker's bank only if its application is
    // installed.
    std::vector<SBPBank> available = availableBanks(banks);
    if (const auto listed = std::ranges::find_if(available, namesMaker); listed != available.end()) {
        // Moves one bank to the front and keeps the order of the others: A, B, maker, C becomes
        // maker, A, B, C.
        std::rotate(available.begin(), listed, std::next(listed));
    } else if (SBPBank own = makerBank(); m_bankAppAvailabilityChecker.bankAppAvailable(own)) {
        // Skips withoutLocalLogo, because this logo comes from the bundle and not from the
        // downloaded list.
        available.insert(available.begin(), std::move(own));
    } else {
        // selectedIndex stays nullopt, also when the list is empty.
        return {.banks = std::move(available)};
    }
    // Index 0 is the maker's bank in both cases, whether rotated or inserted.
    return {.banks = std::move(available), .selectedIndex = 0};
}

std::vector<SBPBank> DefaultSBPBanksService::availableBanks(const std::vector<SBPBank>& banks) const
{
    std::vector<SBPBank> available;
    for (const SBPBank& bank : banks) {
        if (m_bankAppAvailabilityChecker.bankAppAvailable(bank)) {
            available.push_back(withoutLocalLogo(bank));
        }
    }
    return available;
}

SBPBank DefaultSBPBanksService::makerBank() const
{
    return {
        .name = makerName,
        .logoURL = m_bundleImageProvider.urlForImage(makerLogoName, makerLogoExtension),
        .schema = makerSchema,
    };
}

} // namespace parvelo::acquiring
