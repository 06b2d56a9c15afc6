/*
 * Checks loading, removing and adding cards through a CardListDataProvider that talks to the
 * sandbox server. The helpers turn the asynchronous calls into plain results by waiting for the
 * handler. Beside the results, three records show how they came about: the statuses sent to the
 * listener, the requests that reached the server, and the steps the adding flow asked of its
 * handlers.
 */
#include "kits/acquiring/ui/cards/data/PaymentCardsProvider.h"
#include "tests/support/TestCards.h"
#include "tests/support/Wait.h"
#include "tests/support/acquiring/AcquiringHostFixture.h"
#include <array>

namespace parvelo::acquiring {

namespace {

using AddResult = Result<std::optional<PaymentCard>>;

class StatusLog final : public CardListDataSourceStatusListener {
public:
    void cardsListUpdated(const CardListStatus& status) override
    {
        // The names are looked up by the variant's index, so they must keep the order of its
        // alternatives. An index past the end throws.
        constexpr std::array statusNames{"unknown", "loading", "object", "empty", "error"};
        names.append(statusNames.at(status.index()));
    }

    QStringList names;
};

class CardListDataProviderTest : public test::AcquiringHostFixture {
protected:
    // The provider and the log are built by their member initialisers, so both exist when this
    // body runs.
    CardListDataProviderTest() { provider->dataSourceStatusListener = log; }

    Result<PaymentCards> fetch()
    {
        std::optional<Result<PaymentCards>> result;
        cards.fetchCards([&](const Result<PaymentCards>& fetched) { result = fetched; });
        // Loading has to be reported before fetchCards() returns, not when the answer arrives.
        EXPECT_EQ(log->names.last(), "loading");
        EXPECT_TRUE(test::waitUntil([&] { return result.has_value(); }));
        // If the wait timed out, the optional is empty and value() throws, so a test cannot go on
        // with a made-up result.
        return result.value();
    }

    Result<void> remove(const QString& cardId)
    {
        std::optional<Result<void>> result;
        cards.deactivateCard(cardId, [&](const Result<void>& removed) { result = removed; });
        EXPECT_TRUE(test::waitUntil([&] { return result.has_value(); }));
        return result.value();
    }

    AddResult add(const QString& number, PaymentCardCheckType checkType)
    {
        // Both handlers leave a trace in steps: "method" for the device check and the protocol
        // version for the confirmation. Their order is the path the add has taken.
        const AddCardHandlers handlers{
            .checkDeviceHandler = [this](const QString&, const QString&) { steps.append("method"); },
            .confirmationHandler =
                [this](const AttachCardPayload&, const QString& version, const Completion<AddCardConfirmation>& done) {
                    steps.append(version);
                    // Answers at once with whatever the test has put into confirmation.
                    done(confirmation);
                },
        };
        std::optional<AddResult> result;
        provider->addCard({number, "1230", "123", checkType}, handlers,
                          [&](const AddResult& added) { result = added; });
        EXPECT_TRUE(test::waitUntil([&] { return result.has_value(); }));
        return result.value();
    }

    void answer(const QString& path, const QByteArray& body, int status = 200)
    {
        // Applies to the given path only and is used up by one call: the second removal in a test
        // succeeds with nothing new scripted.
        sandbox.script("acquiring", {.path = path, .status = status, .body = body});
    }

    std::shared_ptr<StatusLog> log = std::make_shared<StatusLog>();
    std::shared_ptr<CardListDataProvider> provider = std::make_shared<CardListDataProvider>(sdk, customerKey);
    // Declared after the provider, which it is built from.
    PaymentCardsProvider cards{provider, PaymentCardsProvider::FetchingStrategy::backendOnly};
    Result<AddCardConfirmation> confirmation = AddCardConfirmation::confirmed;
    QStringList steps;
};

TEST_F(CardListDataProviderTest, OffersActiveCardsOnlyAndKeepsThemWhenARefetchFails)
{
    answer("GetCardList", R"([{"CardId": "1", "Pan": "430000******0001", "Status": "I"},
                              {"CardId": "2", "Pan": "430000******0002", "Status": "A"},
                              {"CardId": "3", "Pan": "430000******0003", "Status": "D"}])");
    const PaymentCards active = fetch().value();
    ASSERT_EQ(active.size(), 1U);
    EXPECT_EQ(active.front().cardId, "2");

    answer("GetCardList", "", 500);
    // A failed refetch must not empty the list: the one active card and all three stored cards
    // stay.
    EXPECT_FALSE(fetch());
    EXPECT_EQ(provider->activeCards(), active);
    EXPECT_EQ(provider->dataSource().size(), 3U);
    EXPECT_EQ(log->names, (QStringList{"loading", "object", "loading", "error"}));
}

TEST_F(CardListDataProviderTest, RemovalMarksTheCardWithoutLoading)
{
    const QString cardId = saveCard(test::cards::approved).cardId;
    ASSERT_TRUE(fetch());
    // Drops the statuses of the fetch, so that the log below holds those of the removals alone.
    log->names.clear();

    answer("RemoveCard", "", 500);
    // When the server fails, the card stays active and can be removed again.
    EXPECT_TRUE(remove(cardId).error().is(PaymentCardsProvider::Failure::inconsistentState));
    EXPECT_EQ(provider->activeCards().size(), 1U);

    EXPECT_TRUE(remove(cardId));
    // The card is still in the list but marked as deleted. No "loading" shows up in the log, so
    // nothing was fetched again.
    EXPECT_EQ(provider->dataSource().at(0).status, PaymentCardStatus::deleted);
    EXPECT_EQ(log->names, (QStringList{"error", "empty"}));
}

TEST_F(CardListDataProviderTest, AddsWithoutAVersionCheckWhenNoneIsAsked)
{
    // An older card is on the list too, so the result has to be the added card and not simply the
    // first one.
    saveCard("4111111111111111");
    EXPECT_EQ(add(test::cards::approved, PaymentCardCheckType::no).value().value().pan, "220000******0004");
    EXPECT_EQ(calls(), (QStringList{"AddCard", "AttachCard", "GetCardList"}));
    // With no version check made, the confirmation is asked for with 1.0.0.
    EXPECT_EQ(steps, QStringList{"1.0.0"});
}

TEST_F(CardListDataProviderTest, SendsDeviceDataOnlyAfterAMethodPage)
{
    // Reads the newest AttachCard request, so it can be used after each add in turn.
    const auto sentIndicator = [this] {
        return sandbox.requests("acquiring", "AttachCard")
            .back()
            .json()["DATA"]
            .toObject()["threeDSCompInd"]
            .toString();
    };
    EXPECT_TRUE(add(test::cards::frictionlessV2, PaymentCardCheckType::check3DS).value());
    EXPECT_EQ(sentIndicator(), "Y");

    // This answer gives a version and a transaction but no method page. The device check is then
    // skipped, and AttachCard goes out without the indicator.
    answer("Check3dsVersion", R"({"Success": true, "ErrorCode": "0", "Version": "2.1.0", "TdsServerTransID": "1"})");
    EXPECT_TRUE(add(test::cards::approved, PaymentCardCheckType::check3DS).value());
    EXPECT_EQ(sentIndicator(), "");
    // The steps of both adds are collected in one list; "method" belongs to the first.
    EXPECT_EQ(steps, (QStringList{"method", "2.2.0", "2.1.0"}));
}

TEST_F(CardListDataProviderTest, FailuresEndTheAddWithoutAReload)
{
    // The answer succeeds but carries no payment id, which this check type needs. The add has to
    // stop there, before AttachCard.
    answer("AddCard", R"({"Success": true, "ErrorCode": "0", "RequestKey": "key"})");
    EXPECT_TRUE(add(test::cards::approved, PaymentCardCheckType::hold3DS).error().is(AddCardError::missingPaymentId));
    EXPECT_EQ(calls(), QStringList{"AddCard"});

    EXPECT_FALSE(add(test::cards::declined, PaymentCardCheckType::no));

    // The error given by the confirmation must come out with its own code.
    confirmation = std::unexpected(Error("Issuer", 7));
    EXPECT_EQ(add(test::cards::approved, PaymentCardCheckType::hold).error().code(), 7);
    EXPECT_FALSE(calls().contains("GetCardList"));
}

TEST_F(CardListDataProviderTest, AddedCardIsTheNewActiveOneUnlessTheCustomerCancelled)
{
    saveCard("4111111111111111");
    ASSERT_TRUE(fetch());
    // Saved after the fetch, so the provider's list does not know this card when the add begins,
    // and the add is expected to answer with it.
    const PaymentCard confirmedMeanwhile = saveCard(test::cards::approved);
    EXPECT_EQ(add(test::cards::approved, PaymentCardCheckType::hold).value(), confirmedMeanwhile);

    confirmation = AddCardConfirmation::cancelled;
    // Cancelling is a success without a card and not an error.
    EXPECT_EQ(add(test::cards::slow, PaymentCardCheckType::no).value(), std::nullopt);
}

} // namespace

} // namespace parvelo::acquiring
