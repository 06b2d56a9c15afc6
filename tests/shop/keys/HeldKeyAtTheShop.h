#pragma once

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Parvelo.h"
#include "ParveloSDK/ParveloPaymentButton.h"
#include "examples/shop/Order.h"
#include "examples/shop/ShopWindow.h"
#include "tests/support/HostWindow.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestCards.h"
#include "tests/support/Wait.h"
#include "tests/support/XServer.h"
#include "tests/support/flow/SampleOrder.h"
#include "tests/support/flow/StoredSignIn.h"

#include <QApplication>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>
#include <ostream>

namespace parvelo::test {

/// Long enough, at the server's own repeat, to run through the schedule, the saved card's sheet, the payment and the
/// paid order's sheet, had each repeat been a press.
constexpr int holdMs = 10'000;
/// For what the last repeats set off to reach the servers.
constexpr int settleMs = 3'000;

/// Far fewer than the server sends in that time at any common rate.
constexpr int fewestPresses = 50;

/// Counts the presses that reach the window, repeats included.
class WindowPresses : public QObject {
public:
    WindowPresses() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && qobject_cast<QWindow*>(watched))
            ++count;
        return false;
    }

    int count = 0;
};

struct HeldKey {
    /// As the X tools name it.
    const char* name;
    /// Where a screen reader listens: whether it hears each key before the application, or follows the focus and the
    /// controls' states alone.
    bool readerHearsKeys = true;
};

inline void PrintTo(const HeldKey& key, std::ostream* out)
{
    *out << key.name << (key.readerHearsKeys ? "" : " (no keys heard)");
}

/// A returning customer with a saved card at the example shop, the focus on its «Оплатить Парвело», under an X server
/// that repeats a held key as a release and a press each time.
class HeldKeyAtTheShopTest : public ::testing::TestWithParam<HeldKey> {
protected:
    HeldKeyAtTheShopTest()
    {
        EXPECT_TRUE(runXTool({"xset", "r", "on"}));
        const auto settings = ParveloSettings::parse(QJsonDocument(sandbox.settings()).toJson());
        EXPECT_TRUE(settings);
        sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
        ParveloPaymentConfiguration configuration = sampleConfiguration();
        configuration.order = shop::sampleOrder();
        {
            CommonDIContext earlierPurchase(configuration, *settings);
            storeSignIn(earlierPurchase, sandbox, phones::scored);
        }
        Parvelo::shared().configure(*settings);
        (new QVBoxLayout(host.widget()))->addWidget(new shop::ShopWindow(configuration, m_folder.filePath("orders")));
        finishAnimations();
    }

    [[nodiscard]] bool payButtonHasFocus() const
    {
        const QWidget* focused = QApplication::focusWidget();
        for (; focused; focused = focused->parentWidget()) {
            if (dynamic_cast<const ParveloPaymentButton*>(focused))
                return true;
        }
        return false;
    }

    /// Holds the key from the shop's button for as long as a purchase would take, had each repeat been a press, and
    /// expects the schedule alone to have opened, and nothing paid; a fresh press then works the schedule's button.
    void expectHeldKeyOpensNoMoreThanTheSchedule(const QString& screenName)
    {
        ASSERT_TRUE(payButtonHasFocus());
        const WindowPresses presses;
        ASSERT_TRUE(runXTool({"xdotool", "keydown", GetParam().name}));
        QTest::qWait(holdMs);
        ASSERT_TRUE(runXTool({"xdotool", "keyup", GetParam().name}));
        QTest::qWait(settleMs);
        ASSERT_GE(presses.count, fewestPresses) << "The server did not repeat the key";
        host.saveScreen(screenName);

        RecordProperty("presses", presses.count);
        RecordProperty("orders", static_cast<int>(sandbox.requests("backend", "/create").size()));
        RecordProperty("charges", charges());
        EXPECT_EQ(charges(), 0);
        EXPECT_TRUE(sandbox.requests("acquiring", "/Init").empty()) << "A payment was opened";
        EXPECT_TRUE(sandbox.requests("backend", "/create").empty()) << "The schedule's button was pressed";
        ASSERT_NE(host.find("schedulePay"), nullptr) << "The schedule is not on show";

        // Pressed afresh, the key works the schedule's button.
        ASSERT_TRUE(runXTool({"xdotool", "key", GetParam().name}));
        EXPECT_TRUE(sandbox.waitForRequests("backend", "/create"));
    }

    [[nodiscard]] int charges() const { return sandbox.state("acquiring").value("charges").toInt(-1); }

    Sandbox sandbox;
    HostWindow host;

private:
    QTemporaryDir m_folder;
};

} // namespace parvelo::test
