#pragma once

#include "platform/core/Result.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/net/IHttpSession.h"
#include "tds-wrapper/CertificateUpdatingRequest.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace parvelo::tds_wrapper {

/// Downloads certificate files side by side. A load goes on after the loader is gone.
class CertificatesLoader {
public:
    using Outcomes = std::map<CertificateUpdatingRequest, Result<QByteArray>>;

    CertificatesLoader(std::shared_ptr<net::IHttpSession> session, Seconds timeoutInterval);

    /// Calls back once, on `queue`, with the body or the error of every distinct request.
    void load(const std::vector<CertificateUpdatingRequest>& requests, const DispatchQueue& queue,
              std::function<void(const Outcomes&)> completion) const;

private:
    std::shared_ptr<net::IHttpSession> m_session;
    Seconds m_timeoutInterval;
};

} // namespace parvelo::tds_wrapper
