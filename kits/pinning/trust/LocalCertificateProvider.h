/*
 * Hands out the text it was built with, unchanged at every call, or none if it was built with
 * none.
 */
#pragma once

#include "kits/pinning/trust/ILocalCertificateProvider.h"

#include <utility>

namespace parvelo::pinning {

class LocalCertificateProvider final : public ILocalCertificateProvider {
public:
    explicit LocalCertificateProvider(std::optional<QString> pem)
        : m_pem(std::move(pem))
    {
    }

    [[nodiscard]] std::optional<QString> rootCertificate() const override { return m_pem; }

private:
    const std::optional<QString> m_pem;
};

} // namespace parvelo::pinning
