#pragma once

#include "tds-wrapper/certificates/Certificate.h"

#include <optional>
#include <vector>

namespace parvelo::tds_wrapper {

/// A source of certificates, at most one per target. What cannot be read is simply absent.
class ICertificatesFetchable {
public:
    virtual ~ICertificatesFetchable() = default;

    [[nodiscard]] virtual std::vector<Certificate> fetchCertificates() const = 0;
    [[nodiscard]] virtual std::optional<Certificate> fetchCertificate(const CertificateTarget& target) const = 0;
};

} // namespace parvelo::tds_wrapper
