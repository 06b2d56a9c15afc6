/*
 * Joins the 3-D Secure service to the certificates manager. The constructor builds the manager
 * from a repository and a loader, initialises the service, and then hands it an adapter through
 * which it gets certificates. Later calls are passed on: those about transactions to the service,
 * those about certificates to the manager, which the adapter shares.
 */
#include "tds-wrapper/TDSWrapper.h"

#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/net/HttpSession.h"
#include "tds-wrapper/certificates/CertificatesManager.h"

#include <utility>

namespace parvelo::tds_wrapper {

namespace {

/// The start of the keys in the user defaults, and the label of the updating queue.
constexpr auto wrapperIdentifier = "com.brenmar.tdsWrapper";

// Lets the service ask the manager for certificates through the interface it knows. It keeps no
// copy of a pair, so a later request is answered from what the manager finds at that time.
class TransactionCertsProducerAdapter final : public tds::TransactionCertsProducerProtocol {
public:
    explicit TransactionCertsProducerAdapter(std::shared_ptr<const CertificatesManager> provider)
        : m_provider(std::move(provider))
    {
    }

    Result<tds::TransactionCerts> getCerts(const QString& directoryServerID) override
    {
        const auto pair = m_provider->certificatesPair(directoryServerID);
        // The manager's error is passed on as it is, so the reason for a missing or unreadable
        // certificate is kept.
        if (!pair)
            return std::unexpected(pair.error());
        return tds::TransactionCerts{
            .deviceInfoEncCertDerBytes = pair->publicKey,
            .dsRootCADerBytes = pair->rootCA,
            .algorithm =
                pair->algorithm == CertificateAlgorithm::rsa ? tds::CertAlgorithm::RSA : tds::CertAlgorithm::EC,
            .directoryServerIDAkaRID = directoryServerID,
        };
    }

private:
    std::shared_ptr<const CertificatesManager> m_provider;
};

// The environment picks both the payload's file name and the prefix of the keys in the user
// defaults, where test adds ".test". Both must differ, or downloads made in one environment could
// turn up in the other.
CertificatesRepository makeRepository(const TDSWrapper::WrapperConfiguration& configuration)
{
    const bool isTest = configuration.environment == TDSWrapper::Environment::test;
    const QString payloadsFileName = isTest ? "TestCertificatesPayload" : "CertificatesPayload";
    const QString keysPrefix = QString(wrapperIdentifier) + (isTest ? ".test" : "");
    const auto userDefaults = configuration.userDefaults ? configuration.userDefaults : store::UserDefaults::standard();

    CertificatesRepository repository({configuration.certificatesFolder, payloadsFileName}, {userDefaults, keysPrefix});
    // Done before the repository is handed over, so the manager starts with one that is already
    // reconciled.
    repository.reconcileReplacements();
    return repository;
}

// A session from the configuration is shared with the caller; without one, an ephemeral session is
// made for this loader.
CertificatesLoader makeLoader(const TDSWrapper::WrapperConfiguration& configuration)
{
    const auto session = configuration.session
                             ? configuration.session
                             : std::make_shared<net::HttpSession>(net::HttpSessionConfiguration::ephemeral());
    return CertificatesLoader(HTTPTransport(session, configuration.requestsTimeout));
}

} // namespace

TDSWrapper::TDSWrapper(const SDKConfiguration& sdkConfiguration, const WrapperConfiguration& wrapperConfiguration)
    : m_certificatesManager(std::make_shared<CertificatesManager>(makeRepository(wrapperConfiguration),
                                                                  makeLoader(wrapperConfiguration),
                                                                  DispatchQueue::serial(wrapperIdentifier)))
{
    // The producer is set after initialisation and before the constructor returns, so no
    // transaction can be asked for through the wrapper without it. The adapter holds a shared
    // pointer, which keeps the manager alive for as long as the service holds the adapter.
    m_tdsService.initialize(tds::ConfigParameters(), sdkConfiguration.uiCustomization, sdkConfiguration.locale);
    m_tdsService.setCertProducer(std::make_shared<TransactionCertsProducerAdapter>(m_certificatesManager));
}

QString TDSWrapper::sdkVersion() const
{
    return m_tdsService.getSDKVersion();
}

const std::vector<tds::Warning>& TDSWrapper::warnings() const
{
    return m_tdsService.getWarnings();
}

Result<std::shared_ptr<tds::Transaction>> TDSWrapper::createTransaction(const QString& directoryServerID,
                                                                        const QString& messageVersion) const
{
    return m_tdsService.createTransaction(directoryServerID, messageVersion);
}

std::vector<CertificateState> TDSWrapper::checkCertificates() const
{
    return m_certificatesManager->checkCertificates();
}

void TDSWrapper::update(const std::vector<CertificateUpdatingRequest>& requests,
                        std::function<void(const UpdateFailures&)> completion) const
{
    // The main queue is where the completion runs, whichever queue the downloads are handled on.
    m_certificatesManager->update(requests, DispatchQueue::main(), std::move(completion));
}

} // namespace parvelo::tds_wrapper
