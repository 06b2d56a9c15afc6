/*
 * Compares the wanted directory-server certificates with the states that the wrapper reports, and
 * asks it to update the ones left over. The failures that come back are folded into one result for
 * the caller.
 */
#include "kits/acquiring/ui/app-based/TDSCertsManager.h"

#include "kits/acquiring/ui/app-based/TDSFlowError.h"

#include <algorithm>
#include <utility>

namespace parvelo::acquiring {

namespace {

using tds_wrapper::CertificateState;
using tds_wrapper::CertificateUpdatingRequest;

// The fingerprint must match too, so a renewed certificate of the same type and server still
// counts as missing and is requested.
bool isInUse(const CertificateUpdatingRequest& request, const std::vector<CertificateState>& states)
{
    return std::ranges::any_of(states, [&](const CertificateState& state) {
        return state.certificateType == request.certificateType && state.directoryServerID == request.directoryServerID
               && state.sha256Fingerprint == request.sha256Fingerprint;
    });
}

Result<void> outcomeOf(const tds_wrapper::UpdateFailures& failures)
{
    // One failure is enough to fail the whole update, even if other certificates arrived.
    if (!failures.empty())
        return std::unexpected(TDSFlowError{TDSFlowError::Kind::updatingCertsError, failures});
    return {};
}

} // namespace

TDSCertsManager::TDSCertsManager(tds_wrapper::TDSWrapper tdsWrapper)
    : m_tdsWrapper(std::move(tdsWrapper))
{
}

void TDSCertsManager::updateIfNeeded(std::vector<CertificateUpdatingRequest> wanted, Completion<void> completion) const
{
    const std::vector<CertificateState> states = m_tdsWrapper.checkCertificates();
    // With three wanted and one matched, two are requested. With all matched the list is empty,
    // yet the call below is still made, because only the wrapper's answer reaches the completion.
    std::erase_if(wanted, [&](const CertificateUpdatingRequest& request) { return isInUse(request, states); });

    m_tdsWrapper.update(wanted, [completion = std::move(completion)](const tds_wrapper::UpdateFailures& failures) {
        completion(outcomeOf(failures));
    });
}

} // namespace parvelo::acquiring
