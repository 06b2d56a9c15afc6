#include "platform/ui/application/KeyRepeats.h"

#include "platform/ui/application/HeldKey.h"
#include "platform/ui/application/ServerKeyLog.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <xcb/xcb.h>

namespace parvelo::ui {

namespace {

/// Set in the type of an event that a client sent rather than the server.
constexpr std::uint8_t sentEventFlag = 0x80;

/// The last release of each physical key, and on X11 the key events as the server sent them.
class KeyEventLog final : public QObject, public QAbstractNativeEventFilter {
public:
    KeyEventLog()
        : QObject(QCoreApplication::instance())
        , m_readsServer(QGuiApplication::platformName() == QLatin1String("xcb"))
    {
        QCoreApplication::instance()->installEventFilter(this);
        if (m_readsServer)
            QCoreApplication::instance()->installNativeEventFilter(this);
    }

    [[nodiscard]] bool isRepeat(const QKeyEvent& press) const
    {
        if (m_readsServer && isMarkedRepeat(press))
            return true;
        const auto release = m_releases.constFind(press.nativeScanCode());
        return release != m_releases.cend() && KeyRelease{release.key(), *release}.isFollowedAtOnceBy(press);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const auto type = static_cast<std::uint8_t>(event->response_type & ~sentEventFlag);
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
            return false;
        // A press and a release have the same layout.
        auto* key = static_cast<xcb_key_press_event_t*>(message);
        // Before Qt reads the event, which hands its state on to the key event and thereby to every copy of it.
        if (m_server.noteSent(type == XCB_KEY_PRESS ? QEvent::KeyPress : QEvent::KeyRelease, key->detail, key->time))
            key->state |= repeatMark;
        return false;
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // The same release always comes with the same stamp.
        if (event->type() == QEvent::KeyRelease) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (key.nativeScanCode() != 0)
                m_releases.insert(key.nativeScanCode(), key.timestamp());
        }
        return false;
    }

private:
    bool m_readsServer;
    QHash<quint32, quint64> m_releases;
    ServerKeyLog m_server;
};

/// Cleared by Qt when the log, a child of the application object, is deleted.
QPointer<KeyEventLog>& keyEventLog()
{
    static QPointer<KeyEventLog> log;
    return log;
}

} // namespace

bool isRepeatedPress(const QKeyEvent& press)
{
    return press.isAutoRepeat() || (keyEventLog() && keyEventLog()->isRepeat(press));
}

void followKeyRepeats()
{
    if (!keyEventLog() && QCoreApplication::instance())
        keyEventLog() = new KeyEventLog;
}

} // namespace parvelo::ui
