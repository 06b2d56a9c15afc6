/*
 * Runs a CardListController against a data provider fed with scripted server answers, while the
 * clock is moved by hand. The fixture puts up a row before anything is fetched. A test then either
 * changes both the provider's list and the row through show(), or changes the list alone through
 * fetch(), which leaves the row showing older cards. What the carousel would pay with is read back
 * as one short string, so that card and CVC are checked together.
 */
#include "kits/acquiring/ui/card-input/carousel/CardListController.h"
#include "platform/ui/drawing/SystemColors.h"
#include "tests/acquiring/api/AcquiringFixture.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"

#include <gtest/gtest.h>

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;

const QByteArray plainCard = R"({"Pan":"430000******0777","CardId":"a","Status":"A","ExpDate":"1230"})";
// The RebillId is what sets a parent card apart: recurrent payments are expected to offer this
// card alone, and waitCVCInput(7) has to find it by this number.
const QByteArray parentCard = R"({"Pan":"555555******4444","CardId":"b","Status":"A","ExpDate":"0127","RebillId":"7"})";

struct Facade : AcquiringCardListDataSourceDelegate {
    std::shared_ptr<CardListDataProvider> cardListDataProvider() const override { return provider; }
    void addCard(const QString&, const QString&, const QString&, std::shared_ptr<AcquiringView>,
                 std::shared_ptr<AcquiringAlertViewProtocol>, Completion<std::optional<PaymentCard>>) override
    {
        ADD_FAILURE() << "The carousel saves no cards.";
    }

    std::shared_ptr<CardListDataProvider> provider;
};

class CardCarousel : public AcquiringFixture {
protected:
    CardCarousel()
    {
        facade->provider = std::make_shared<CardListDataProvider>(sdk, customer);
        showNewRow();
    }

    // Can be called again on the same controller: it then gets a fresh view while its own state
    // carries over.
    void showNewRow()
    {
        auto* view = new CardCarouselView;
        host.showView(view);
        carousel.setup(facade, *view, {}, {});
    }

    // ASSERT_TRUE returns from this helper only, so after a timeout the test is marked as failed
    // but the caller carries on.
    void finishLoading()
    {
        ASSERT_TRUE(test::waitUntil([this] { return !facade->provider->isLoading(); }));
    }

    void fetch(const QByteArrayList& cards)
    {
        // The answer is queued before the request goes out. An empty list becomes "[]", which is
        // how show({}) stands for a customer without cards.
        answerNext('[' + cards.join(',') + ']');
        facade->provider->fetch();
        finishLoading();
    }

    void show(const QByteArrayList& cards)
    {
        fetch(cards);
        carousel.reloadCards();
        test::runMainLoop();
    }

    /// "<card id>:<CVC>" or "new:<number>".
    [[nodiscard]] QString chosen() const
    {
        // A missing CVC and an empty one read the same, so "b:" means that card b is chosen and no
        // CVC is held for it.
        const CardRequisitesState state = carousel.requisites();
        if (const auto* saved = std::get_if<SavedCardRequisites>(&state)) {
            return saved->card.cardId + ':' + saved->cvc.value_or("");
        }
        return "new:" + std::get<NewCardRequisites>(state).number.value_or("");
    }

    // Being declared first, the clock is built before the host and the carousel and destroyed
    // after them.
    test::ManualTime time;
    test::HostWindow host;
    std::shared_ptr<Facade> facade = std::make_shared<Facade>();
    CardListController carousel;
    int completions = 0;
    std::function<void()> countCompletion = [this] { ++completions; };
};

} // namespace

TEST_F(CardCarousel, ACvcStaysThroughAReloadAndNeverGoesWithAnotherCard)
{
    show({plainCard, parentCard});
    host.click("savedCardCVC");
    host.type("12");
    carousel.reloadCards();
    time.advance(1s);
    // Typed without another click, so the reload has to keep the focus as well as the first two
    // digits.
    host.type("3");
    EXPECT_EQ(chosen(), "a:123");
    host.saveScreen("acquiring-carousel-saved-card");

    // An unknown id leaves both the page and its CVC alone, while a move to card b must drop "123"
    // and the focus.
    carousel.scrollToCard("missing");
    EXPECT_EQ(chosen(), "a:123");
    carousel.scrollToCard("b");
    EXPECT_EQ(chosen(), "b:");
    EXPECT_EQ(ui::Responder::current(), nullptr);
}

TEST_F(CardCarousel, AnswersWithTheCardOnScreenWhenTheListHasChangedUnderIt)
{
    show({plainCard, parentCard});

    // No reload follows, so the row still shows card a first while the provider now has b there.
    // Going by position would answer "b:". Once a is gone from the list, the answer falls back to
    // a new card and not to b.
    fetch({parentCard, plainCard});
    EXPECT_EQ(chosen(), "a:");
    fetch({parentCard});
    EXPECT_EQ(chosen(), "new:");
}

TEST_F(CardCarousel, ARecurrentPaymentOffersOnlyParentCardsAndAsksForNoCvc)
{
    // Set before show(), so that it is in force when the cards are reloaded.
    carousel.paymentType = PaymentType::recurrent;
    show({plainCard, parentCard});

    EXPECT_EQ(chosen(), "b:");
    EXPECT_EQ(host.find("savedCardCVC"), nullptr);
    EXPECT_FALSE(host.shows("01/27"));
}

TEST_F(CardCarousel, ANewRowReturnsToThePageLastShownWithItsInput)
{
    show({plainCard});
    carousel.scrollToRequisites();
    host.click("cardNumber");
    host.type("55555");

    showNewRow();
    time.advance(1s);
    EXPECT_EQ(chosen(), "new:55555");
    EXPECT_EQ(host.find<ui::TextField>("cardNumber")->text(), "5555 5");

    // Even with no saved cards left, the page with the number field has to stay.
    show({});
    time.advance(1s);
    EXPECT_NE(host.find("cardNumber"), nullptr);
}

TEST_F(CardCarousel, AnErrorMarkLastsUntilTheNextKey)
{
    host.click("cardNumber");
    host.type("55");
    const auto* number = host.find<ui::TextField>("cardNumber");

    carousel.setStatus(InputFieldStatus::error, std::nullopt);
    EXPECT_EQ(number->textColor(), ui::colors::systemRed());
    host.saveScreen("acquiring-carousel-new-card-error");
    host.type("5");
    EXPECT_EQ(number->textColor(), ui::colors::label());
}

TEST_F(CardCarousel, WaitingForACvcOpensTheParentPaymentsCard)
{
    show({plainCard, parentCard});
    carousel.waitCVCInput(7, countCompletion);

    // The completion comes at exactly 1000 ms and the CVC field takes the focus 300 ms later, at
    // 1300 ms. The digits are typed without a click, and the last five seconds show that the
    // completion is not repeated.
    time.advance(999ms);
    EXPECT_EQ(completions, 0);
    time.advance(1ms);
    EXPECT_EQ(completions, 1);
    time.advance(299ms);
    EXPECT_EQ(ui::Responder::current(), nullptr);
    time.advance(1ms);
    host.type("123");
    time.advance(5s);

    EXPECT_EQ(chosen(), "b:123");
    EXPECT_EQ(completions, 1);
}

TEST_F(CardCarousel, WaitingOutlastsASlowListAndEndsOnTheNewCardWithoutAMatch)
{
    // The answer is held back for three seconds, well past the one second after which a loaded
    // list completes, so waiting must start from the loaded list. The only card has no RebillId,
    // so 7 matches nothing.
    sandbox.script("acquiring", {.status = 200, .body = '[' + plainCard + ']', .held = true});
    facade->provider->fetch();
    carousel.waitCVCInput(7, countCompletion);
    time.advance(3s);
    EXPECT_EQ(completions, 0);

    ASSERT_TRUE(sandbox.waitForRequests("acquiring"));
    sandbox.release("acquiring");
    finishLoading();
    time.advance(5s);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(chosen(), "new:");
}

} // namespace parvelo::acquiring
