#include "ParveloSDK/Theme/L10n.h"
#include "platform/ui/screens/ContainerView.h"
#include "tests/support/ReaderView.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/PurchaseFixture.h"

#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <gmock/gmock.h>
#include <string_view>
#include <typeinfo>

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
        QStringList wordless;
        for (const ReaderNode& node : nodes) {
            const QWidget* widget = node.widget;
            if (widget && widget != screen && !screen->isAncestorOf(widget) && !widget->isAncestorOf(screen))
                strays.append(node.name.isEmpty() ? widget->metaObject()->className() : node.name);
            // A label or a picture without words is a pause in what the reader says, and nothing more.
            const bool saysNothing = node.role == QAccessible::StaticText || node.role == QAccessible::Graphic;
            if (saysNothing && node.name.isEmpty())
                wordless.append(widget ? QString(typeid(*widget).name()) : QString("a node of no widget"));
        }
        EXPECT_TRUE(strays.isEmpty()) << step.toStdString()
                                      << " also shows a reader: " << strays.join(", ").toStdString() << "\n"
                                      << describe(nodes).toStdString();
        EXPECT_TRUE(wordless.isEmpty()) << step.toStdString()
                                        << " shows a reader nodes without words: " << wordless.join(", ").toStdString()
                                        << "\n"
                                        << describe(nodes).toStdString();
    }

    [[nodiscard]] long long nodesNamed(const QString& name) const
    {
        return std::ranges::count(readerView(host.widget()), name, &ReaderNode::name);
    }

    /// The host's own content beneath the flow, which a reader has met before the purchase begins: Qt then keeps the
    /// interfaces that it made for the window and for each of its widgets.
    void putHostContent()
    {
        (new QLabel(basketTitle, host.widget()))->show();
        (new QPushButton(hostButton, host.widget()))->show();
        ASSERT_EQ(nodesNamed(basketTitle), 1);
        ASSERT_EQ(nodesNamed(hostButton), 1);
    }

    /// What a reader reads of the widget that has the keys.
    [[nodiscard]] static QString focusedName()
    {
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        return focused ? focused->text(QAccessible::Name) : QString();
    }

    static constexpr char basketTitle[] = "Корзина";
    static constexpr char hostButton[] = "Оплатить Парвело";
};

TEST_F(ScreenReaderTest, FindsOnlyTheScreenOnShowAtEveryStepOfAPurchase)
{
    putHostContent();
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

    // Which of its buttons is the main one, the partner's configuration says.
    const ui::Control* mainButton = host.topViewController()->defaultControlOnShow();
    ASSERT_NE(mainButton, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), mainButton) << "focused: " << focusedName().toStdString();

    customer.returnToShop(L10n::orderPaidTitle());
    EXPECT_EQ(waitForResult(), success);
    EXPECT_EQ(nodesNamed(L10n::orderPaidTitle()), 0);
    EXPECT_EQ(nodesNamed(basketTitle), 1) << "the host's window is given back";
    EXPECT_EQ(nodesNamed(hostButton), 1);
}

// The sheet of a payment that did not go through, at rest, has its main button focused, where a reader starts, and
// which Return presses.
TEST_F(ScreenReaderTest, ASheetOfAPaymentNotMadeOpensAtItsMainButton)
{
    struct Ending {
        const char* card;
        QString title;
        QString mainButton;
    };
    for (const Ending& ending : {Ending{cards::declined, L10n::errorEacqTitle(), L10n::errorChoosePaymentMethod()},
                                 Ending{cards::challengeV2, L10n::withTheBankTitle(), L10n::returnToPartner()}}) {
        SCOPED_TRACE(ending.title.toStdString());
        reachPaymentStep();
        customer.payWithNewCard(ending.card);
        if (ending.card == std::string_view(cards::challengeV2))
            customer.closeChallenge();
        customer.waitForText(ending.title);
        finishAnimations();
        EXPECT_EQ(focusedName(), ending.mainButton) << describe(readerView(host.widget())).toStdString();
        host.press(Qt::Key_Return);
        customer.waitFor("the main button to have gone on", [&] { return !host.shows(ending.title); });
        coordinator.reset();
        finishAnimations();
    }
}

} // namespace
} // namespace parvelo::test
