/*
 * Plays the merchant's side of a challenge against the sandbox's "directory" service. `getCerts`
 * fetches the certificates that device data is encrypted with; `authenticate` then sends what the
 * transaction made with them and turns the answer into the parameters that `doChallenge` takes.
 */
#include "tests/support/tds/SandboxDirectory.h"

#include <QJsonDocument>

namespace parvelo::test {

SandboxDirectory::SandboxDirectory(Sandbox& sandbox)
    : m_sandbox(sandbox)
{
}

Result<tds::TransactionCerts> SandboxDirectory::getCerts(const QString& directoryServerID)
{
    const QJsonValue certs = m_sandbox.call("directory", "certificates", {{"server_id", directoryServerID}});
    // Both certificates travel as base64 of their DER bytes. An algorithm other than "RSA" is
    // taken as EC.
    return tds::TransactionCerts{
        .deviceInfoEncCertDerBytes = QByteArray::fromBase64(certs["encryption"].toString().toLatin1()),
        .dsRootCADerBytes = QByteArray::fromBase64(certs["root"].toString().toLatin1()),
        .algorithm = certs["algorithm"] == "RSA" ? tds::CertAlgorithm::RSA : tds::CertAlgorithm::EC,
        .directoryServerIDAkaRID = directoryServerID,
    };
}

tds::ChallengeParameters SandboxDirectory::authenticate(tds::Transaction& transaction, const QString& directoryServerID)
{
    // `value()` throws where the transaction could not make its parameters, which ends the test
    // there.
    const auto request = transaction.getAuthenticationRequestParameters().value();
    // The ephemeral key is held as JSON text and goes out as a nested object, so it is parsed
    // first; text that does not parse would go out as an empty object.
    const QJsonObject areq{
        {"sdkEncData", request.getDeviceData()},
        {"sdkTransID", request.getSDKTransactionID()},
        {"sdkAppID", request.getSDKAppID()},
        {"sdkReferenceNumber", request.getSDKReferenceNumber()},
        {"sdkEphemPubKey", QJsonDocument::fromJson(request.getSDKEphemeralPublicKey().toUtf8()).object()},
        {"messageVersion", request.getMessageVersion()},
    };
    const QJsonValue ares =
        m_sandbox.call("directory", "authenticate", {{"server_id", directoryServerID}, {"areq", areq}});
    // A member that the answer lacks becomes an empty string here, and shows only once the
    // challenge is started.
    tds::ChallengeParameters parameters;
    parameters.set3DSServerTransactionId(ares["threeDSServerTransID"].toString());
    parameters.setAcsTransactionId(ares["acsTransID"].toString());
    parameters.setAcsRefNumber(ares["acsReferenceNumber"].toString());
    parameters.setAcsSignedContent(ares["acsSignedContent"].toString());
    return parameters;
}

} // namespace parvelo::test
