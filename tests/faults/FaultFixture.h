#pragma once

#include "tests/faults/UnguidedCustomer.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/PurchaseFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace parvelo::test {

/// Who buys, and so which screens and requests a purchase has.
struct Route {
    QString phone = phones::scored;
    bool isSignedIn = true;
    QString savedCard = cards::approved;
    /// Typed instead of paying with the saved card.
    QStringList newCards;
};

namespace routes {
inline const Route savedCard;
inline const Route signIn{.isSignedIn = false};
inline const Route scoring{.phone = phones::autofill};
inline const Route newCard{.newCards = {cards::approved}};
inline const Route slowBank{.savedCard = cards::slow};
inline const Route challenge{.newCards = {cards::challengeV2}};
inline const Route olderChallenge{.newCards = {cards::challengeV1}};
inline const Route secondCard{.newCards = {cards::noMoney, cards::approved}};
} // namespace routes

/// A request that may take the customer's money, and the route that sends it.
struct PayingRequest {
    std::string name;
    Route route;
    QString path;
};

inline const std::vector<PayingRequest> payingRequests{
    {"Charge", routes::savedCard, "/Charge"},
    {"FinishAuthorize", routes::newCard, "/FinishAuthorize"},
};

/// A purchase in which something goes wrong, and what must hold whatever that is.
class FaultFixture : public PurchaseFixture {
protected:
    /// Sets the servers and the device up for the route. The purchase is not started.
    void prepare(const Route& route);

    /// Lets the customer go on until the shop is back.
    void buy();

    /// The host's process ends while the service holds a request: its window and coordinator go, and then the service
    /// goes on with the request.
    void endTheHostWhileHeld(const QString& service);

    /// The order started again and paid by the one charge, after which no screen is left.
    void payTheSameOrder(const QStringList& refusals = {});
    /// The order started again and taken as far as the shop, however it ends: one charge in all, and the order paid
    /// once the acquirer's late notification has come.
    void startTheSameOrderAndExpectOneCharge();

    /// The one result, after which no screen lives and nothing more is heard. It is `success` only after a charge, and
    /// there is never a second charge.
    [[nodiscard]] std::optional<ParveloPaymentCoordinatorResult> soundResult();

    /// Waits for the screens to be freed, and then for whatever is still scheduled.
    void expectNoScreenLeft();

    /// Delivers the acquirer's notifications held back, after which the order is paid by the one charge, and the
    /// servers have refused nothing but those requests.
    void expectOneChargeOnceTheBackendHears(const QStringList& refusals = {});

    /// Signs in as a customer of the host who has never bought here, with a saved card.
    void becomeAnotherCustomer();

    UnguidedCustomer buyer{host, time};
    /// The phone of that other customer.
    const QString otherPhone = "+79000000007";
};

} // namespace parvelo::test
