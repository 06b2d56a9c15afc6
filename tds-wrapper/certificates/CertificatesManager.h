#pragma once

#include "tds-wrapper/TDSWrapperError.h"
#include "tds-wrapper/download/CertificatesLoader.h"
#include "tds-wrapper/storage/CertificatesRepository.h"

#include <functional>
#include <vector>

namespace parvelo::tds_wrapper {

/// What a transaction needs of its directory server, as DER bytes.
struct CertificatesPair {
    QByteArray rootCA;
    QByteArray publicKey;
    CertificateAlgorithm algorithm;
};

/// Reports, updates and hands out the directory servers' certificates. Usable from any thread.
class CertificatesManager {
public:
    /// `updatingQueue` is serial: the downloads are checked and stored on it.
    CertificatesManager(CertificatesRepository repository, CertificatesLoader loader, DispatchQueue updatingQueue);

    [[nodiscard]] std::vector<CertificateState> checkCertificates() const;

    /// Calls back once, on `receiveOn`, after the good downloads are stored; also when the manager is gone by then.
    void update(const std::vector<CertificateUpdatingRequest>& requests, const DispatchQueue& receiveOn,
                std::function<void(const UpdateFailures&)> completion) const;

    [[nodiscard]] Result<CertificatesPair, TDSWrapperError> certificatesPair(const QString& directoryServerID) const;

private:
    CertificatesRepository m_repository;
    CertificatesLoader m_loader;
    DispatchQueue m_updatingQueue;
};

} // namespace parvelo::tds_wrapper
