/*
 * Shows a payment sheet whose owner answers its buttons by presenting another way to pay on top.
 * The first way is cancelled and the second one pays, both for the same payment, and the sheet has
 * to survive each. Every way reports to its own completion, apart from the one for the sheet.
 */
#include "kits/acquiring/ui/payment-sheet/screen/AcquiringPaymentViewController.h"
#include "tests/acquiring/ui/alternative/AppPaymentFixture.h"

namespace parvelo::acquiring {

namespace {

using SheetButtonsTest = AppPaymentFixture;

TEST_F(SheetButtonsTest, OwnerLeavesOneWayToPayForAnotherWithoutLosingTheSheet)
{
    const Answers<PaymentStatusResponse> sheetReports;
    kit->session().onPaymentCompletionHandler = sheetReports.completion();
    const AcquiringPaymentStageConfiguration stage{payment_stage::Finish{openPayment().toLongLong()}};
    const auto sheet = kit->presentAcquiringPaymentView(
        host.rootViewController(),
        {.configuration = {.featuresOptions = {.fpsEnabled = true}}, .stageConfiguration = stage});
    const Answers<PaymentStatusResponse> sbpResults;
    // The flow is presented over the controller handed in by the sheet, so that closing it
    // uncovers the sheet again.
    sheet->onTouchButtonSBP = [&](ui::ViewController& above) {
        kit->presentSBPBankList(above, stage, {}, sbpResults.completion());
    };
    sheet->onBrenmarPayButton = [&](BrenmarPayVersion version, ui::ViewController& above) {
        kit->presentBrenmarPay(above, stage, version, {}, results.completion());
    };
    ASSERT_TRUE(eventually([this] { return host.find("brenmarPayButton") != nullptr; }));
    host.saveScreen("pay-app-in-sheet");

    host.click("sbpButton");
    ASSERT_TRUE(comesToShow("Понятно"));
    host.click("Понятно");
    ASSERT_TRUE(eventually([&] { return sbpResults.count() > 0; }));
    EXPECT_EQ(sbpResults.wait().value().status, PaymentStatus::cancelled);

    // Installed just now: had the scheme been there earlier, the bank list would have found a bank
    // instead of showing the explanation.
    opener.schemes << "brenmarbank";
    host.click("brenmarPayButton");
    ASSERT_TRUE(comesToShow(waitingText));
    payInOtherApplication();
    ASSERT_TRUE(eventually([this] { return results.count() > 0; }));
    EXPECT_EQ(results.wait().value().status, PaymentStatus::confirmed);
    EXPECT_EQ(host.topViewController(), sheet);

    kit->session().closeSheet({});
    test::finishAnimations();
    EXPECT_TRUE(isHostUncovered());
    // Neither the cancellation, the payment nor the closing may reach the session's handler.
    EXPECT_EQ(sheetReports.count(), 0U);
}

} // namespace

} // namespace parvelo::acquiring
