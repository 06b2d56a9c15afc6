#include "Order.h"
#include "ShopWindow.h"

#include <ParveloSDK/Parvelo.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

#include <cstdlib>
#include <iostream>

namespace {

int fail(const QString& reason)
{
    std::cerr << reason.toStdString() << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    // The web engine gives screen readers the SMS page and the bank's pages only in an application that asks before
    // it starts; it then builds their tree only while a reader listens.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
    const QApplication application(argc, argv);
    // The SDK keeps its files and secrets under these names.
    QApplication::setOrganizationDomain("example.com");
    QApplication::setApplicationName("shop");
    QApplication::setApplicationVersion("1.0");

    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addOptions({
        {"settings", "The deployment's settings.", "file"},
        {"order", "The order to pay for, instead of the sample.", "file"},
        {"demo", "Play a purchase in which no money moves."},
    });
    arguments.process(application);
    if (!arguments.isSet("settings"))
        return fail(arguments.helpText());

    const auto settings = parvelo::ParveloSettings::load(arguments.value("settings"));
    if (!settings)
        return fail(settings.error().description());
    parvelo::Parvelo::shared().configure(*settings);

    const auto order = arguments.isSet("order") ? shop::readOrder(arguments.value("order")) : shop::sampleOrder();
    if (!order)
        return fail("The order file cannot be read.");

    // The app's own data folder, where its orders outlive a restart.
    const QString ordersFile =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("orders.json");
    // The window goes as it closes, and the app ends once the result of a purchase that the window leaves has come.
    auto* window = new shop::ShopWindow(
        {
            .partner = {.id = "warm-home", .demoFlow = arguments.isSet("demo")},
            .order = *order,
            .customer = {.id = "customer-1"},
        },
        ordersFile);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return QApplication::exec();
}
