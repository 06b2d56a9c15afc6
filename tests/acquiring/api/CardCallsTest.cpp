/*
 * Runs the card calls through the facade: adding, attaching, confirming, listing and removing.
 * Attaching takes two steps, because attachCard needs the request key that addCard returns, and
 * attach() chains them. The status in its result tells whether the card is done or which
 * confirmation it still needs. Each test runs on a fixture of its own.
 */
#include "tests/acquiring/api/AcquiringFixture.h"

namespace parvelo::acquiring {
namespace {

class CardCalls : public AcquiringFixture {
protected:
    Result<AttachCardPayload> attach(PaymentCardCheckType checkType, const QString& number)
    {
        // value() takes addCard's success for granted, so a failure that a test inspects is that
        // of attachCard.
        const QString requestKey = call(&AcquiringSdk::addCard, {checkType, customer}).value().requestKey;
        return call(&AcquiringSdk::attachCard, {number, "1230", "123", requestKey});
    }

    Result<AddCardStatusResponse> submit(const QString& roubles, const QString& requestKey)
    {
        // submitRandomAmount takes two inputs, which call() cannot pass, so the waiting is spelled
        // out here.
        const Answers<AddCardStatusResponse> answers;
        sdk->submitRandomAmount(Decimal::parse(roubles).value(), requestKey, answers.completion());
        return answers.wait();
    }

    std::vector<PaymentCard> savedCards() { return call(&AcquiringSdk::getCardList, {customer}).value(); }
};

TEST_F(CardCalls, ACardIsAddedListedAndRemoved)
{
    EXPECT_TRUE(savedCards().empty());

    const auto attached = attach(PaymentCardCheckType::no, test::cards::approved).value();
    EXPECT_EQ(attached.attachCardStatus, AttachCardStatus(attach_status::Done{}));

    const PaymentCard saved = savedCards().at(0);
    EXPECT_EQ(saved.cardId, attached.cardId);
    EXPECT_EQ(saved.pan, "220000******0004");
    EXPECT_EQ(saved.status, PaymentCardStatus::active);
    EXPECT_EQ(saved.expDateFormatted(), "12/30");
    EXPECT_TRUE(saved.parentPaymentId);

    // The wrong customer must be refused and the card must survive it, since the next line still
    // removes it.
    EXPECT_TRUE(failureOf(call(&AcquiringSdk::removeCard, {saved.cardId, "someone else"})).is<APIError>());
    EXPECT_EQ(call(&AcquiringSdk::removeCard, {saved.cardId, customer}).value().cardStatus, PaymentCardStatus::deleted);
}

TEST_F(CardCalls, OnlyTheHeldAmountConfirmsACard)
{
    // In hundredths, 0.28 is 28 and must be refused, while 0.285 is 28.5 and is accepted only if
    // it rounds up to 29.
    sandbox.setSwitch("acquiring", "heldAmount", 29);
    const auto status = attach(PaymentCardCheckType::hold, test::cards::approved).value().attachCardStatus;
    // The key for confirming comes from the status; std::get throws if the status is of another
    // kind.
    const QString requestKey = std::get<attach_status::NeedConfirmationRandomAmount>(status).requestKey;

    EXPECT_FALSE(submit("0.28", requestKey));
    // The refused amount must neither save the card nor use up the key, which the second try sends
    // again.
    EXPECT_TRUE(savedCards().empty());

    const auto confirmed = submit("0.285", requestKey).value();
    EXPECT_EQ(confirmed.cardId, savedCards().at(0).cardId);
}

TEST_F(CardCalls, AChallengedCardAsksForItsConfirmation)
{
    const auto first = attach(PaymentCardCheckType::check3DS, test::cards::challengeV1).value();
    EXPECT_TRUE(std::holds_alternative<attach_status::NeedConfirmation3DS>(first.attachCardStatus));

    const auto second = attach(PaymentCardCheckType::hold3DS, test::cards::challengeV2WithoutMethod).value();
    EXPECT_TRUE(std::holds_alternative<attach_status::NeedConfirmation3DSACS>(second.attachCardStatus));
}

TEST_F(CardCalls, ACardThatWasNotAttachedIsAFailure)
{
    const KorvoError rejected{KorvoError::Code::rejected};
    EXPECT_TRUE(failureOf(attach(PaymentCardCheckType::no, test::cards::declined)).is(rejected));

    // These replies all claim success with error code 0, so the status alone has to turn them into
    // failures.
    const std::pair<QByteArray, Error> cases[] = {
        {"CANCELLED", rejected},
        {"DEADLINE_EXPIRED", KorvoError{KorvoError::Code::timeout}},
        {"3DSHOLD", APIError::invalidResponse()},
    };
    for (const auto& [status, expected] : cases) {
        answerNext(R"({"Success":true,"ErrorCode":"0","RequestKey":"k","Status":")" + status + R"("})");
        // Calls attachCard directly with a made-up key, because attach() would send addCard first
        // and that would meet the scripted reply.
        EXPECT_EQ(failureOf(call(&AcquiringSdk::attachCard, {test::cards::approved, "1230", "123", "k"})), expected);
    }
}

} // namespace
} // namespace parvelo::acquiring
