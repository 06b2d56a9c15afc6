#include "ParveloSDK/Parvelo.h"
#include "ParveloSDK/Theme/L10n.h"
#include "examples/shop/Order.h"
#include "examples/shop/ShopWindow.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/PurchaseFixture.h"

#include <iostream>
#include <sstream>

namespace parvelo::test {
namespace {

class ShopTest : public PurchaseFixture {
protected:
    ~ShopTest() override { std::cout.rdbuf(m_console); }

    void openShopAndPay(const shop::Order& order, const QString& screen = {})
    {
        configuration.order = order;
        signIn(phones::scored);
        Parvelo::shared().configure(settings);
        host.showView(new shop::ShopWindow(configuration));
        if (!screen.isEmpty())
            host.saveScreen(screen);
        customer.tap("Оплатить Парвело");
        customer.acceptSchedule();
    }

    std::ostringstream printed;

private:
    std::streambuf* m_console = std::cout.rdbuf(printed.rdbuf());
};

TEST_F(ShopTest, TheOrderFileIsPaidForAndTheResultPrinted)
{
    openShopAndPay(shop::readOrder(SHOP_ORDER_FILE).value(), "shop-basket");
    customer.payWithNewCard(cards::approved);
    customer.returnToShop(L10n::orderPaidTitle());

    ASSERT_TRUE(waitFor([this] { return !printed.view().empty(); }));
    EXPECT_EQ(printed.view(), "result: success\n");
}

TEST_F(ShopTest, AMistakeInTheOrderIsPrinted)
{
    shop::Order order = shop::sampleOrder();
    order.items.pop_back();
    openShopAndPay(order);

    ASSERT_TRUE(waitFor([this] { return !printed.view().empty(); }));
    EXPECT_EQ(printed.view(), "unexpected event: haveSumDifference\n");
}

} // namespace
} // namespace parvelo::test
