#pragma once

#include "platform/core/Result.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "tds-wrapper/CertificateUpdatingRequest.h"
#include "tds-wrapper/download/HTTPTransport.h"

#include <functional>
#include <map>
#include <vector>

namespace parvelo::tds_wrapper {

/// Downloads certificate files side by side. A load goes on after the loader is gone.
class CertificatesLoader {
public:
    using Outcomes = std::map<CertificateUpdatingRequest, Result<QByteArray>>;

    explicit CertificatesLoader(HTTPTransport transport);

    /// Calls back once, on `queue`, with the body or the error of every distinct request.
    void load(const std::vector<CertificateUpdatingRequest>& requests, const DispatchQueue& queue,
              std::function<void(const Outcomes&)> completion) const;

private:
    HTTPTransport m_transport;
};

} // namespace parvelo::tds_wrapper
