/*
 * Takes a customer through paying by bank application: the list of installed banks, the hand-over
 * to the chosen one, the wait for its outcome, and the ways this can fail. Which banks are
 * installed is played by the schemes in the opener, which also records the links it was asked to
 * open. The sandbox serves the payment and the bank dictionary. Each flow ends in a result
 * gathered by the fixture, and tests also check that no state is requested and no link is opened
 * too early.
 */
#include "kits/acquiring/ui/sbp/bank-list/SBPBankCell.h"
#include "kits/acquiring/ui/sbp/services/DefaultSBPApplicationOpener.h"
#include "kits/acquiring/ui/sbp/services/SBPErrors.h"
#include "platform/ui/drawing/Appearance.h"
#include "tests/acquiring/ui/alternative/AppPaymentFixture.h"

#include <algorithm>

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;

constexpr char northern[] = "bank100000000001";
constexpr char maker[] = "bank100000000002";
constexpr char river[] = "bank100000000003";
constexpr char makerBusiness[] = "bank100000000004";
constexpr char continueTitle[] = "Продолжить";

class SBPPaymentTest : public AppPaymentFixture {
protected:
    // Adds to the installed schemes and does not replace them, so a test that calls this
    // repeatedly keeps the earlier ones.
    void pay(const QStringList& installed, const AcquiringPaymentStageConfiguration& stage = newPayment())
    {
        opener.schemes += installed;
        kit->presentSBPBankList(*host.rootViewController(), stage, {}, results.completion());
    }

    [[nodiscard]] std::vector<SBPBankCell*> cells() const
    {
        std::vector<SBPBankCell*> all;
        for (QWidget* widget : host.widget()->findChildren<QWidget*>()) {
            if (auto* cell = dynamic_cast<SBPBankCell*>(widget)) {
                all.push_back(cell);
            }
        }
        // findChildren gives no order by position, so the cells are sorted by y. That value is
        // relative to the parent, which is enough for rows that share one.
        std::ranges::sort(all, {}, &QWidget::y);
        return all;
    }

    /// The names from top to bottom, with "+" before a ticked one.
    [[nodiscard]] QStringList listedBanks()
    {
        // Rows come once the dictionary has loaded, and a tick may still be fading, so both are
        // waited for before alpha is read.
        EXPECT_TRUE(eventually([this] { return !cells().empty(); }));
        test::finishAnimations();
        QStringList names;
        for (const SBPBankCell* cell : cells()) {
            names << (cell->tickImageView()->alpha() > 0 ? "+" : "") + cell->accessibleName();
        }
        return names;
    }

    [[nodiscard]] static bool hasLogo(const SBPBankCell* cell) { return !cell->logoImageView()->image().isNull(); }

    // The link the bank should be opened with: the payment link with its scheme swapped. For
    // river, https becomes bank100000000003, while host, path and query stay.
    [[nodiscard]] QUrl linkFor(const QString& scheme) const
    {
        return QUrl(sandbox.url("sbp", "/pay/700001?sum=12345&cur=RUB").replace("https", scheme));
    }
};

TEST_F(SBPPaymentTest, CustomerPicksABankPaysThereAndComesBack)
{
    pay({northern, maker, river, makerBusiness});
    // The maker's bank was second among the installed schemes, yet it comes first and ticked,
    // which is why the button is enabled without a tap.
    EXPECT_EQ(listedBanks(), QStringList({"+Бренмар Банк", "Северный банк", "Речной кредит", "Бренмар Бизнес"}));
    EXPECT_TRUE(host.findText(continueTitle)->isEnabled());
    ASSERT_TRUE(eventually([this] { return std::ranges::all_of(cells(), hasLogo); }));
    host.saveScreen("sbp-bank-list");
    // The last row must end above the button, or the button would cover it.
    EXPECT_LE(host.frameOf(cells().back()).bottom(), host.frameOf(host.findText(continueTitle)).top());

    // A tap moves the tick and leaves the order as it was.
    host.click(cells()[2]);
    EXPECT_EQ(listedBanks(), QStringList({"Бренмар Банк", "Северный банк", "+Речной кредит", "Бренмар Бизнес"}));
    host.click(continueTitle);
    ASSERT_TRUE(comesToShow(waitingText));
    host.saveScreen("sbp-waiting");
    EXPECT_EQ(opener.opened, QList<QUrl>{linkFor(river)});
    // Opening the bank alone asks for no state; polling waits for the customer's return, which
    // payInOtherApplication plays.
    EXPECT_TRUE(sandbox.requests("acquiring", "/GetState").empty());

    payInOtherApplication();
    EXPECT_EQ(outcome().value().status, PaymentStatus::confirmed);
}

TEST_F(SBPPaymentTest, WithoutTheMakersBankNothingIsChosenUntilARowIsTapped)
{
    pay({northern, river});
    // No row is ticked here, so the button stays disabled until one is tapped.
    EXPECT_EQ(listedBanks(), QStringList({"Северный банк", "Речной кредит"}));
    EXPECT_FALSE(host.findText(continueTitle)->isEnabled());
    host.saveScreen("sbp-bank-list-unselected");
    ui::overrideAppearance(*host.widget(), ui::Appearance::dark);
    host.saveScreen("sbp-bank-list-dark");
    host.resize({300, 500});
    host.saveScreen("sbp-bank-list-narrow");

    host.click(cells()[0]);
    EXPECT_TRUE(host.findText(continueTitle)->isEnabled());
}

TEST_F(SBPPaymentTest, OnlyTheKitsOwnEntryHasALocalLogo)
{
    // The served entry resembles the kit's own by name and points its logo at a resource inside
    // the kit. It must stay without a picture, while the kit's entry, absent from this dictionary,
    // shows its 40 by 40 logo.
    sandbox.script("sbp", {.status = 200, .body = R"({"dictionary": [
        {"bankName": "бренмар", "schema": "one", "logoURL": "qrc:/parvelo/BrenmarAcquiringUI/brenmar_40@1x.png"}]})"});
    pay({"one", "brenmarbank"});
    ASSERT_EQ(listedBanks(), QStringList({"+Бренмар", "бренмар"}));
    EXPECT_EQ(cells()[0]->logoImageView()->image().size(), QSize(40, 40));
    EXPECT_FALSE(hasLogo(cells()[1]));
}

TEST_F(SBPPaymentTest, SingleBankOpensAtOnceForAnExistingPayment)
{
    const QString existing = call(&AcquiringSdk::initPayment, {.amount = 12345, .orderId = "order-1"})->paymentId;
    pay({northern}, {payment_stage::Finish{existing.toLongLong()}});
    ASSERT_TRUE(comesToShow(waitingText));
    EXPECT_EQ(opener.opened, QList<QUrl>{linkFor(northern)});
    // The one Init is the call made above, so finishing an existing payment creates no second one.
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

TEST_F(SBPPaymentTest, NoBankLeadsToTheExplanationAndACancellation)
{
    pay({});
    ASSERT_TRUE(comesToShow("Не найдено ни одного банковского приложения"));
    host.saveScreen("sbp-no-banks");
    ui::overrideAppearance(*host.widget(), ui::Appearance::dark);
    host.saveScreen("sbp-no-banks-dark");
    host.click("Информация на сайте СБП");
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl("https://operator.example/participants/")});
    // Opening the site leaves the explanation up and reports nothing yet.
    EXPECT_EQ(results.count(), 0U);

    host.click("Понятно");
    // The cancellation carries order, id and amount, so the payment had been created before the
    // banks were found missing.
    EXPECT_EQ(outcome().value(),
              PaymentStatusResponse::make(false, 0, std::nullopt, "order-1", 700001, 12345, PaymentStatus::cancelled));
}

TEST_F(SBPPaymentTest, ExplanationClosedWithEscapeStillReports)
{
    pay({});
    ASSERT_TRUE(comesToShow("Понятно"));
    host.press(Qt::Key_Escape);
    EXPECT_EQ(outcome().value().status, PaymentStatus::cancelled);
}

TEST_F(SBPPaymentTest, SingleBankThatDoesNotOpenFails)
{
    // The override lasts as long as this object, so it is kept until the test ends.
    const auto broken = ui::UrlOpener::current().scopedOverride(std::make_shared<BrokenLauncher>(QStringList{river}));
    pay({});
    ASSERT_TRUE(comesToShow("Не удалось открыть приложение"));
    host.saveScreen("sbp-open-error");
    time.advance(3s);
    // The error names the bank that failed to open, and arrives after the alert's three seconds.
    EXPECT_EQ(outcome().error().as<SBPPaymentError>()->bank.schema, river);
}

TEST_F(SBPPaymentTest, ListedBankThatDoesNotOpenLeavesTheListUsable)
{
    pay({maker, river});
    ASSERT_EQ(listedBanks().size(), 2);
    // The scheme goes away after the list was shown with the maker's bank ticked, so the opening
    // fails from a list that looked right.
    opener.schemes.removeAll(maker);
    host.click(continueTitle);
    time.advance(0s);
    // A return to the application after a failed opening must not be taken for a return from
    // paying, so no state may be requested.
    activity->setActive(false);
    activity->setActive(true);

    host.click(cells()[1]);
    host.click(continueTitle);
    ASSERT_TRUE(comesToShow(waitingText));
    EXPECT_EQ(opener.opened, QList<QUrl>{linkFor(river)});
    EXPECT_TRUE(sandbox.requests("acquiring", "/GetState").empty());
}

TEST_F(SBPPaymentTest, FailureOfAnyStepEndsInTheAlertAndAnError)
{
    const QByteArray noLink =
        R"({"Success": true, "ErrorCode": "0", "OrderId": "order-1", "PaymentId": 1, "Data": "not a link"})";
    // One fault for each step: creating the payment, getting the link, a successful reply whose
    // link is unusable, and a bank dictionary without its content.
    const std::pair<QString, test::SandboxScript> faults[] = {
        {"acquiring", {.path = "/Init", .status = 500}},
        {"acquiring", {.path = "/GetQr", .status = 500}},
        {"acquiring", {.path = "/GetQr", .status = 200, .body = noLink}},
        {"sbp", {.status = 200, .body = "{}"}},
    };
    for (const auto& [service, script] : faults) {
        results = {};
        sandbox.script(service, script);
        pay({river});
        ASSERT_TRUE(comesToShow("Не удалось выполнить оплату через СБП"));
        time.advance(3s);
        // Just the reply with the unusable link gives invalidSBPUrl; the other three must end in
        // some different error.
        EXPECT_EQ(outcome().error().is(SBPLinkError::invalidSBPUrl), script.body == noLink);
    }
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(SBPPaymentTest, SchemaThatIsNoSchemeOpensNothing)
{
    DefaultSBPApplicationOpener application(ui::UrlOpener::current().get());
    // A URL scheme has to start with a letter and may hold letters, digits, plus, minus and dots.
    // The empty text, the leading digit and the whole address all break that, so the opener must
    // refuse them before any launch.
    for (const char* schema : {"", "1bank", "https://elsewhere.example/?"}) {
        EXPECT_FALSE(application.openSBPUrl(linkFor("https"), {.name = "Банк", .schema = schema}, {})) << schema;
    }
    EXPECT_TRUE(opener.opened.isEmpty());
}

} // namespace

} // namespace parvelo::acquiring
