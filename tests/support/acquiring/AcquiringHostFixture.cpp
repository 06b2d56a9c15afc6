/*
 * Connects the acquiring SDK to the sandbox: the terminal's credential, saved cards and recorded
 * requests all come from there, and `TearDown` checks its refusals.
 */
#include "tests/support/acquiring/AcquiringHostFixture.h"

#include "platform/core/json/JsonReader.h"
#include "tests/support/Wait.h"

#include <QJsonDocument>

namespace parvelo::test {

void AcquiringHostFixture::TearDown()
{
    EXPECT_EQ(sandbox.refusals(), QStringList());
}

// Runs from the initializer of `sdk`, so `sandbox` has to stay declared before that member.
acquiring::AcquiringSdkConfiguration AcquiringHostFixture::configuration()
{
    const QJsonValue credential = sandbox.call("acquiring", "credential");
    return {
        .credential = {credential["terminalKey"].toString(), credential["publicKey"].toString()},
        .serverEnvironment = acquiring::AcquiringSdkEnvironment::test(
            QUrl(sandbox.url("acquiring")).authority(), QUrl(sandbox.url("acquiring-config")).authority()),
    };
}

acquiring::PaymentCard AcquiringHostFixture::saveCard(const QString& number, const QString& expiry)
{
    const QJsonObject arguments{{"customer_key", customerKey}, {"number", number}, {"expiry", expiry}};
    // The answer is turned back into JSON text, because `decodeJson` reads bytes and not a
    // `QJsonValue`.
    const QJsonDocument card(sandbox.call("acquiring", "save_card", arguments).toObject());
    return decodeJson<acquiring::PaymentCard>(card.toJson()).value();
}

std::shared_ptr<acquiring::CardListDataProvider> AcquiringHostFixture::loadedProvider()
{
    auto provider = std::make_shared<acquiring::CardListDataProvider>(sdk, customerKey);
    provider->fetch();
    // A timeout marks the test as failed but does not stop it, so the provider may be returned
    // still loading.
    EXPECT_TRUE(waitUntil([&] { return !provider->isLoading(); }));
    return provider;
}

QStringList AcquiringHostFixture::calls() const
{
    QStringList names;
    for (const RecordedRequest& request : sandbox.requests("acquiring")) {
        // Section -1 is what follows the last slash: "/v2/Init" gives "Init".
        names.append(request.path.section('/', -1));
    }
    return names;
}

bool AcquiringHostFixture::settleUntil(const std::function<bool()>& condition)
{
    // The qualifier is needed: a bare `settleUntil` would find this member and call itself without
    // end.
    return test::settleUntil(condition);
}

} // namespace parvelo::test
