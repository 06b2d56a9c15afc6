/*
 * Checks paying through another application: the cached status, the way of a new or existing
 * payment to its link, the ends in which the application is missing, does not open or gets no
 * link, and the drawing of the button. Payment tests present the kit's screen over the host
 * window, wait for a text to show, act as the customer and then read the single result. The
 * sandbox plays the acquirer, and a recording opener catches the links.
 */
#include "kits/acquiring/ui/pay-app/BrenmarPayAssembly.h"
#include "kits/acquiring/ui/pay-app/BrenmarPayButton.h"
#include "platform/ui/drawing/Appearance.h"
#include "tests/acquiring/ui/alternative/AppPaymentFixture.h"

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;
using Status = BrenmarPayController::Status;

constexpr char missingAppTitle[] = "У вас не установлено Brenmar";

class BrenmarPayTest : public AppPaymentFixture {
protected:
    void pay(const AcquiringPaymentStageConfiguration& stage = newPayment())
    {
        kit->presentBrenmarPay(*host.rootViewController(), stage, BrenmarPayVersion::version2, {},
                               results.completion());
    }

    // Returns without waiting, so the caller chooses between waiting for the network and checking
    // that an answer is already there.
    [[nodiscard]] Answers<Status> askStatus()
    {
        const Answers<Status> answers;
        assembly.brenmarPayController()->getBrenmarPayStatus(answers.completion());
        return answers;
    }

    // Every status question of a test goes through this one assembly, with 300 s as the life time
    // of a cached status.
    BrenmarPayAssembly assembly{sdk, 300s};
};

TEST_F(BrenmarPayTest, StatusIsCachedForItsLifeTimeButAFailureIsNot)
{
    answerNext("", 500);
    EXPECT_FALSE(askStatus().wait());
    // The failure above was not kept, so this asks the sandbox again and gets the status that is
    // then cached.
    EXPECT_EQ(askStatus().wait().value(), Status::allowed(BrenmarPayVersion::version2));
    const auto request = sandbox.requests("acquiring").back();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/v2/BrenmarPay/terminals/ParveloSandbox/status");
    EXPECT_TRUE(request.query.isEmpty());
    EXPECT_TRUE(request.body.isEmpty());

    // From here a fresh request would get a different status, so an old answer can only come from
    // the cache.
    sandbox.setSwitch("acquiring", "payAppVersion", "");
    time.advance(299s);
    // Counted without waiting, as a cached answer needs no network. The two requests are the
    // failed one and the one that filled the cache.
    EXPECT_EQ(askStatus().count(), 1U);
    EXPECT_EQ(sandbox.requests("acquiring").size(), 2U);

    // Exactly 300 s have passed now, and the status has already expired.
    time.advance(1s);
    EXPECT_EQ(askStatus().wait().value(), Status::disallowed());
}

TEST_F(BrenmarPayTest, CustomerPaysInTheAppAndComesBack)
{
    // Without a handler for this scheme the payment would end in the alert about the missing
    // application.
    opener.schemes << "brenmarbank";
    pay();
    ASSERT_TRUE(comesToShow(waitingText));
    host.saveScreen("pay-app-waiting");
    const QJsonValue data = sandbox.state("acquiring").value("payments")[paymentId]["data"];
    EXPECT_EQ(data["BrenmarPayWeb"].toString(), "true");
    // The merchant's own form data must survive next to the entry that the kit adds.
    EXPECT_EQ(data["Shop"].toString(), "7");
    EXPECT_EQ(sandbox.requests("acquiring").back().path, "/v2/BrenmarPay/transactions/700001/versions/2.0/link");
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl("brenmarbank://pay/700001")});

    payInOtherApplication();
    EXPECT_EQ(outcome().value().status, PaymentStatus::confirmed);
}

TEST_F(BrenmarPayTest, ExistingPaymentGoesStraightToItsLink)
{
    opener.schemes << "brenmarbank";
    // This already sends the one Init that is counted below, so the kit must not send another.
    const QString existing = openPayment();
    pay({payment_stage::Finish{existing.toLongLong()}});
    ASSERT_TRUE(comesToShow(waitingText));
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    EXPECT_EQ(sandbox.requests("acquiring").back().path,
              "/v2/BrenmarPay/transactions/" + existing + "/versions/2.0/link");
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl("brenmarbank://pay/" + existing)});
}

TEST_F(BrenmarPayTest, EitherAnswerToTheMissingAppAlertCancels)
{
    // The order matters: the list of opened links is not cleared between rounds, and only the
    // second choice adds to it.
    const std::pair<QString, QList<QUrl>> choices[] = {
        {"Отменить", {}},
        {"Установить", {QUrl("https://store.example/app")}},
    };
    for (const auto& [action, opened] : choices) {
        // outcome() insists on exactly one result, so the first round's must be dropped.
        results = {};
        pay();
        ASSERT_TRUE(comesToShow(missingAppTitle));
        host.saveScreen("pay-app-missing");
        host.click(action);
        EXPECT_EQ(outcome().value().status, PaymentStatus::cancelled);
        EXPECT_EQ(opener.opened, opened);
    }
}

TEST_F(BrenmarPayTest, AppThatDoesNotOpenCancels)
{
    // The handler is listed, so no alert comes up, but the launch fails. The override lasts as
    // long as this variable, which must outlive the payment.
    const auto broken =
        ui::UrlOpener::current().scopedOverride(std::make_shared<BrokenLauncher>(QStringList{"brenmarbank"}));
    pay();
    // The cancelled response still carries the order, the payment's number and the amount of
    // newPayment().
    EXPECT_EQ(outcome().value(),
              PaymentStatusResponse::make(false, 0, std::nullopt, "order-1", 700001, 12345, PaymentStatus::cancelled));
}

TEST_F(BrenmarPayTest, FailedLinkEndsInTheAlertAndAnError)
{
    // Only the link request fails, so the payment itself has been opened by then.
    sandbox.script("acquiring", {.path = "/link", .status = 500});
    pay();
    ASSERT_TRUE(comesToShow("Не удалось выполнить оплату через Brenmar Pay"));
    host.saveScreen("pay-app-error");
    // Nobody presses the alert. It has to go as the clock moves on, since outcome() expects the
    // host window to be uncovered.
    time.advance(3s);
    EXPECT_FALSE(outcome());
}

TEST(BrenmarPayButtonTest, PlateFollowsTheAppearanceThePressAndTheStyle)
{
    using Style = BrenmarPayButton::Style;
    test::HostWindow host;
    auto* button = new BrenmarPayButton(BrenmarPayButton::DynamicStyle{
        .lightStyle = {.color = Style::Color::white, .isBordered = true}, .darkStyle = {}});
    host.showView(button);
    // Samples at half the height: x = 0 lies on the frame and x = 4 on the plate inside it.
    // Without a border both give the plate's colour.
    const auto colorAt = [&](int x) { return button->grab().toImage().pixelColor(x, button->height() / 2).name(); };
    const auto frameAndPlate = [&] { return colorAt(0) + colorAt(4); };
    host.saveScreen("pay-app-button");
    EXPECT_EQ(frameAndPlate(), "#000000#ffffff");

    button->setHighlighted(true);
    EXPECT_EQ(frameAndPlate(), "#000000#f6f7f8");
    // Selection on top of the press brings back the plain plate, and the steps below show the same
    // for a disabled button.
    button->setSelected(true);
    EXPECT_EQ(frameAndPlate(), "#000000#ffffff");
    button->setEnabled(false);
    EXPECT_EQ(frameAndPlate(), "#000000#ffffff");
    button->setSelected(false);
    EXPECT_EQ(frameAndPlate(), "#000000#f6f7f8");
    button->setEnabled(true);
    button->setHighlighted(true);
    ui::overrideAppearance(*button, ui::Appearance::dark);
    // The dark style is left at its defaults and has no border, so both samples are alike.
    EXPECT_EQ(frameAndPlate(), "#333333#333333");

    ui::overrideAppearance(*button, ui::Appearance::light);
    // A single style replaces the pair for light and dark. It has no border, and the button is
    // still pressed, so both samples show the pressed plate instead of white.
    button->apply({.color = Style::Color::white});
    EXPECT_EQ(frameAndPlate(), "#f6f7f8#f6f7f8");
}

} // namespace

} // namespace parvelo::acquiring
