#include "ParveloSDK/Parvelo.h"
#include "examples/shop/Order.h"
#include "examples/shop/ShopWindow.h"
#include "tests/support/HostWindow.h"
#include "tests/support/IsolatedHome.h"
#include "tests/support/ScopedApplicationId.h"
#include "tests/support/flow/Customer.h"
#include "tests/support/flow/SampleOrder.h"

#include <QApplication>
#include <QVBoxLayout>
#include <cstdlib>
#include <exception>
#include <iostream>

namespace {

constexpr char payButton[] = "Оплатить Парвело";

/// Signs in by phone and pays for the sample basket with the saved card. The sandbox is to skip the SMS page.
void payWithSavedCard(parvelo::test::HostWindow& host, parvelo::test::Customer& customer, const QString& phone)
{
    parvelo::test::finishAnimations();
    host.click(payButton);
    customer.acceptSchedule();
    customer.enterPhone(phone);
    customer.submitPhone();
    customer.payWithSavedCard();
}

} // namespace

/// A customer who buys the sample basket at the shop, on the real clock, and then waits, as an app does while its
/// payment is under way, until the process is killed.
///
/// Arguments: the SDK's settings file, the shop's orders file, the host application's id and the phone number. The
/// environment is that of the test that starts it, which also holds the sandbox.
int main(int argc, char** argv)
{
    const parvelo::test::IsolatedHome home;
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 5) {
        std::cerr << "usage: shop_customer <settings> <orders file> <application id> <phone>\n";
        return EXIT_FAILURE;
    }
    const parvelo::test::ScopedApplicationId applicationId(arguments[3]);
    const auto settings = parvelo::ParveloSettings::load(arguments[1]);
    if (!settings) {
        std::cerr << settings.error().description().toStdString() << '\n';
        return EXIT_FAILURE;
    }
    parvelo::Parvelo::shared().configure(*settings);

    parvelo::test::HostWindow host;
    parvelo::ParveloPaymentConfiguration configuration = parvelo::test::sampleConfiguration();
    configuration.order = shop::sampleOrder();
    (new QVBoxLayout(host.widget()))->addWidget(new shop::ShopWindow(configuration, arguments[2]));
    parvelo::test::Customer customer(host);
    try {
        payWithSavedCard(host, customer, arguments[4]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return QApplication::exec();
}
