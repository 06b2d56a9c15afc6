// A host application that ends in mid-purchase. Its customer goes on as far as the given screen, and the application
// then ends with the purchase still running: the coordinator goes when its holder does, such as a static after the
// application, or never.
//
//     static_host <settings file> <phone> <card> <screen> <holder> <end>
//
// <screen> is "none" for a purchase never started, else a name from Screen's list, such as "schedule" or "challenge";
// "bankPageClosed" is reached by the bank page's close button, and is the sheet that says the payment is with the bank.
// <holder> is "global" for a std::unique_ptr at namespace scope, "local" for one that is a function's static, "main"
// for one of main's own, which goes after the event loop and before the application, "loop" for one that the event
// loop destroys just before it ends, "leaked" for one never destroyed.
// <end> is "quit" for QApplication::quit() from the event loop, "return" for returning from main without one.

#include "ParveloSDK/Parvelo.h"
#include "ParveloSDK/ParveloPaymentCoordinator.h"
#include "tests/faults/UnguidedCustomer.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/flow/SampleOrder.h"
#include "tests/support/flow/WebPage.h"

#include <QApplication>
#include <QTimer>
#include <QtDebug>
#include <map>
#include <memory>

namespace {

using parvelo::ParveloPaymentCoordinator;
using parvelo::test::Screen;

// Made before main and so gone after every static that the SDK makes itself.
std::unique_ptr<ParveloPaymentCoordinator> globalPurchase;

// Never deleted, as many an application's main window and clock are; held here, where a leak checker sees them.
parvelo::test::ManualTime* hostClock = nullptr;
parvelo::test::HostWindow* mainWindow = nullptr;
ParveloPaymentCoordinator* leakedPurchase = nullptr;

std::unique_ptr<ParveloPaymentCoordinator>& localPurchase()
{
    static std::unique_ptr<ParveloPaymentCoordinator> coordinator;
    return coordinator;
}

const std::map<QString, Screen> screens{
    {"schedule", Screen::schedule},
    {"smsCode", Screen::smsCode},
    {"newCard", Screen::newCard},
    {"challenge", Screen::challenge},
    {"somethingWrong", Screen::somethingWrong},
    {"bankPageClosed", Screen::bankPageClosed},
};

/// The customer closes the bank's page as soon as it asks for the code.
void closeBankPage(parvelo::test::UnguidedCustomer& customer, parvelo::test::HostWindow& window)
{
    customer.goOnUntil(
        [&] { return screenOf(window) == Screen::challenge && parvelo::test::WebPage(window).shows("#code"); });
    window.click(findOnTop(window, "navigationRight"));
    customer.goOnTo(Screen::withTheBank);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::unique_ptr<ParveloPaymentCoordinator> mainPurchase;
    const QStringList arguments = QApplication::arguments();
    const bool isScreenKnown = arguments.size() == 7 && (arguments[4] == "none" || screens.contains(arguments[4]));
    if (!isScreenKnown || !QStringList{"global", "local", "main", "loop", "leaked"}.contains(arguments[5])
        || !QStringList{"quit", "return"}.contains(arguments[6])) {
        qCritical(
            "Usage: static_host <settings file> <phone> <card> <screen> global|local|main|loop|leaked quit|return");
        return 2;
    }
    const auto settings = parvelo::ParveloSettings::load(arguments[1]);
    if (!settings) {
        qCritical().noquote() << settings.error().description();
        return 2;
    }
    parvelo::Parvelo::shared().configure(*settings);

    hostClock = new parvelo::test::ManualTime;
    mainWindow = new parvelo::test::HostWindow;
    auto& time = *hostClock;
    auto& window = *mainWindow;
    parvelo::test::UnguidedCustomer customer(window, time);
    customer.newCards = {arguments[3]};
    parvelo::ParveloPaymentConfiguration order = parvelo::test::sampleConfiguration();
    order.customer.phone = arguments[2];

    const QString& holder = arguments[5];
    auto& purchase = holder == "global" ? globalPurchase : holder == "local" ? localPurchase() : mainPurchase;
    purchase = std::make_unique<ParveloPaymentCoordinator>(order, window.widget());
    if (arguments[4] == "bankPageClosed") {
        purchase->start();
        closeBankPage(customer, window);
    } else if (arguments[4] != "none") {
        purchase->start();
        customer.goOnTo(screens.at(arguments[4]));
    }
    if (holder == "leaked")
        leakedPurchase = purchase.release();
    if (arguments[6] == "return")
        return 0;
    QTimer::singleShot(0, [&] {
        if (holder == "loop")
            purchase.reset();
        QApplication::quit();
    });
    return QApplication::exec();
}
