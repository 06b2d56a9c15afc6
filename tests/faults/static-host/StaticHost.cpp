// A host application whose purchase is a static, and so outlives its QApplication. It starts a purchase and quits as
// soon as its first screen shows, with the purchase still running: the coordinator goes only when the statics do.

#include "ParveloSDK/Parvelo.h"
#include "ParveloSDK/ParveloPaymentCoordinator.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtDebug>

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<parvelo::ParveloPaymentCoordinator>& purchase()
{
    static std::unique_ptr<parvelo::ParveloPaymentCoordinator> coordinator;
    return coordinator;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        qCritical("Usage: static_host <settings file>");
        return 2;
    }
    const auto settings = parvelo::ParveloSettings::load(QString::fromLocal8Bit(argv[1]));
    if (!settings) {
        qCritical().noquote() << settings.error().description();
        return 2;
    }
    parvelo::Parvelo::shared().configure(*settings);

    // Never deleted, as many an application's main window is.
    auto& window = *new QWidget;
    window.resize(480, 860);
    window.show();
    const parvelo::ParveloPaymentConfiguration order{
        .partner = {.id = "warm-home"},
        .order = {.id = "static-1", .amount = 6990, .items = {{.name = "Плед", .quantity = 1, .price = 6990}}},
        .customer = {.id = "customer-1"},
    };
    purchase() = std::make_unique<parvelo::ParveloPaymentCoordinator>(order, &window);
    QTimer::singleShot(0, [] { purchase()->start(); });
    // Quits as soon as the first screen of the purchase is over the window.
    QTimer screenWatch;
    QObject::connect(&screenWatch, &QTimer::timeout, [&] {
        const auto isShown = [](const QWidget* child) { return child->isVisible(); };
        const QList<QWidget*> children = window.findChildren<QWidget*>();
        if (std::ranges::count_if(children, isShown) > 40)
            QApplication::quit();
    });
    screenWatch.start(10);
    return QApplication::exec();
}
