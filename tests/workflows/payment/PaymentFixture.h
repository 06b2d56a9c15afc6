#pragma once

#include "ParveloSDK/Workflows/Payment/PaymentProgress/PaymentProgressCoordinator.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/FlowFixture.h"

#include <QJsonObject>
#include <optional>

namespace parvelo::test {

/// An approved customer's order that waits for its first payment of 3 122,50 ₽.
class PaymentFixture : public FlowFixture {
protected:
    using Outcome = PaymentProgressCoordinatorResult;

    [[nodiscard]] OrderStatus payableOrder() { return createOrder(phones::scored); }
    void saveCard(const QString& number);
    /// Before the order is created.
    void overrideConfig(const QJsonObject& members);

    Results<PaymentProgressCoordinator> pay(const OrderStatus& order, const QString& cardNumber = cards::approved);

    [[nodiscard]] int charges() const;
    [[nodiscard]] std::size_t initCount() const;
    [[nodiscard]] QJsonObject onlyInit() const;
    /// The payment of each report to the backend.
    [[nodiscard]] std::vector<QJsonObject> reportedPayments() const;

    /// Waits for the sheet with this text and for its picture.
    [[nodiscard]] ::testing::AssertionResult waitForSheet(const QString& text);

    /// Clicks once the screen is at rest, and lets whatever that presents or dismisses come to rest.
    void tap(const QString& nameOrText);
    void swipeAway();

    /// Waits for the coordinator's end, which must be its only one.
    template <class Value>
    [[nodiscard]] std::optional<Value> resultOf(const std::shared_ptr<std::vector<std::optional<Value>>>& results)
    {
        EXPECT_TRUE(waitFor([&] { return !results->empty(); })) << host.texts().join(" | ").toStdString();
        EXPECT_EQ(results->size(), 1U);
        return results->empty() ? std::nullopt : results->front();
    }
};

} // namespace parvelo::test
