// Built into the README's sample for the package test: a customer taps the payment button as soon as the window
// shows, and an order amount may be given in the environment, as READMEAMOUNT.

#include <ParveloSDK/ParveloPaymentCoordinator.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int lookEveryMilliseconds = 100;

/// Presses and releases the left button over the middle of the first child of the window on show, which in the sample
/// is the payment button.
bool tapThePaymentButton()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (!window->isVisible() || children.isEmpty()) {
            continue;
        }
        const QPoint middle = children.first()->geometry().center();
        QWidget* target = window->childAt(middle);
        if (!target) {
            continue;
        }
        const QPointF local = target->mapFrom(window, middle);
        const QPointF global = window->mapToGlobal(middle);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        return true;
    }
    return false;
}

void tapOnceTheWindowShows()
{
    // Runs as the application is made, before its event loop can start a timer.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            auto* timer = new QTimer(QCoreApplication::instance());
            QObject::connect(timer, &QTimer::timeout, timer, [timer] {
                if (tapThePaymentButton()) {
                    timer->deleteLater();
                }
            });
            timer->start(lookEveryMilliseconds);
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(tapOnceTheWindowShows)

parvelo::Decimal readmeAmount(const parvelo::Decimal& amount)
{
    const QString given = qEnvironmentVariable("READMEAMOUNT");
    return given.isEmpty() ? amount : parvelo::Decimal::parse(given).value();
}
