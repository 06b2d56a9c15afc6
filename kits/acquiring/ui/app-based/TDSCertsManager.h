#pragma once

#include "tds-wrapper/TDSWrapper.h"

#include <vector>

namespace parvelo::acquiring {

/// Keeps the wrapper's directory-server certificates up to date.
class TDSCertsManager {
public:
    explicit TDSCertsManager(tds_wrapper::TDSWrapper tdsWrapper);

    /// Downloads those of the wanted certificates that are not in use yet. Calls back once, on the main queue; the
    /// ones that could not be had come as a `TDSFlowError`.
    void updateIfNeeded(std::vector<tds_wrapper::CertificateUpdatingRequest> wanted, Completion<void> completion) const;

private:
    tds_wrapper::TDSWrapper m_tdsWrapper;
};

} // namespace parvelo::acquiring
