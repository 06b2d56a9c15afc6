/*
 * Keeps one active flag and notifies one of two observer lists when it changes. The standard
 * source, made on the first call to `current`, feeds it from Qt's application state, in which
 * anything but active counts as away.
 */
#include "platform/ui/application/ApplicationActivity.h"

#include <QGuiApplication>
#include <memory>
#include <utility>

namespace parvelo::ui {

namespace {

class QtApplicationActivity : public ApplicationActivity {
public:
    QtApplicationActivity()
    {
        if (!qGuiApp)
            return;
        const auto follow = [this](Qt::ApplicationState state) { setActive(state == Qt::ApplicationActive); };
        // The signal reports only changes, so the present state is read first.
        follow(QGuiApplication::applicationState());
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &m_context, follow);
    }

private:
    // Ends the connection when it is destroyed, so the lambda is not called on a source that is
    // gone.
    QObject m_context;
};

} // namespace

Replaceable<ApplicationActivity>& ApplicationActivity::current()
{
    static Replaceable<ApplicationActivity> source(std::make_shared<QtApplicationActivity>());
    return source;
}

void ApplicationActivity::setActive(bool active)
{
    // A repeated state notifies nobody. The flag changes first, so observers already read the new
    // value.
    if (std::exchange(m_isActive, active) == active)
        return;
    (active ? m_activationObservers : m_resignationObservers).notify();
}

Subscription ApplicationActivity::observeDidBecomeActive(std::function<void()> observer)
{
    return m_activationObservers.subscribe(std::move(observer));
}

Subscription ApplicationActivity::observeWillResignActive(std::function<void()> observer)
{
    return m_resignationObservers.subscribe(std::move(observer));
}

} // namespace parvelo::ui
