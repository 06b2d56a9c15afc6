#include "ParveloSDK/Theme/L10n.h"
#include "platform/ui/screens/ContainerView.h"
#include "tests/support/ReaderView.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/PurchaseFixture.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

/// A purchase as a screen reader follows it: at each step it finds what the customer sees, and nothing of the
/// screens below or gone.
class ScreenReaderTest : public PurchaseFixture {
protected:
    /// The presentation that holds the top screen, with its navigation bar.
    [[nodiscard]] QWidget* screenOnShow() const
    {
        QWidget* view = host.topViewController()->view();
        for (QWidget* around = view; around; around = around->parentWidget()) {
            if (dynamic_cast<ui::ContainerView*>(around))
                return around;
        }
        return view;
    }

    /// Saves the reader's view as `build/screens/reader/<step>.txt`.
    void expectOnlyTheScreenOnShow(const QString& step)
    {
        finishAnimations();
        const QWidget* screen = screenOnShow();
        const std::vector<ReaderNode> nodes = readerView(host.widget());
        saveReaderView(host.widget(), "reader/" + step);
        QStringList strays;
        for (const ReaderNode& node : nodes) {
            const QWidget* widget = node.widget;
            if (widget && widget != screen && !screen->isAncestorOf(widget) && !widget->isAncestorOf(screen))
                strays.append(node.name.isEmpty() ? widget->metaObject()->className() : node.name);
        }
        EXPECT_TRUE(strays.isEmpty()) << step.toStdString()
                                      << " also shows a reader: " << strays.join(", ").toStdString() << "\n"
                                      << describe(nodes).toStdString();
    }

    [[nodiscard]] long long nodesNamed(const QString& name) const
    {
        return std::ranges::count(readerView(host.widget()), name, &ReaderNode::name);
    }
};

TEST_F(ScreenReaderTest, FindsOnlyTheScreenOnShowAtEveryStepOfAPurchase)
{
    startPurchase();
    customer.waitForText(L10n::textPaymentDate());
    expectOnlyTheScreenOnShow("schedule");

    customer.acceptSchedule();
    customer.waitForText(L10n::authTitle());
    expectOnlyTheScreenOnShow("phone");

    customer.signIn(phones::newCustomer);
    customer.waitForText(L10n::customerDataTitle());
    expectOnlyTheScreenOnShow("scoring-form");

    customer.fillScoringForm();
    customer.waitFor("the schedule back below the accepted form", [this] { return customer.canAcceptSchedule(); });
    ASSERT_TRUE(host.shows(L10n::customerDataTitle())) << "the form waits until the payment step covers it";
    expectOnlyTheScreenOnShow("scoring-accepted");

    customer.waitForPaymentStep();
    expectOnlyTheScreenOnShow("card");

    customer.payWithNewCard(cards::challengeV2);
    customer.enterChallengeCode();
    expectOnlyTheScreenOnShow("challenge");

    customer.confirmCode();
    customer.waitForText(L10n::orderPaidTitle());
    expectOnlyTheScreenOnShow("paid");
    EXPECT_EQ(nodesNamed("Закрыть"), 1);

    customer.returnToShop(L10n::orderPaidTitle());
    EXPECT_EQ(waitForResult(), success);
    EXPECT_EQ(nodesNamed(L10n::orderPaidTitle()), 0);
}

} // namespace
} // namespace parvelo::test
