#pragma once

#include "tds/Transaction.h"
#include "tds/configuration/TransactionCertsProducerProtocol.h"
#include "tests/support/Sandbox.h"

namespace parvelo::test {

/// The sandbox's directory server, as a merchant's backend would reach it.
class SandboxDirectory : public tds::TransactionCertsProducerProtocol {
public:
    static constexpr auto rsaServerID = "F070738365";
    static constexpr auto ecServerID = "F170738365";

    explicit SandboxDirectory(Sandbox& sandbox);

    Result<tds::TransactionCerts> getCerts(const QString& directoryServerID) override;

    /// Sends the authentication request; the ACS always asks for a challenge, of the kind that its switches say.
    tds::ChallengeParameters authenticate(tds::Transaction& transaction, const QString& directoryServerID = ecServerID);

private:
    Sandbox& m_sandbox;
};

} // namespace parvelo::test
