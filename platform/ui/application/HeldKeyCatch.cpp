#include "platform/ui/application/HeldKeyCatch.h"

#include "platform/core/Subscription.h"
#include "platform/core/dispatch/Timer.h"
#include "platform/ui/application/ApplicationActivity.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace parvelo::ui {

namespace {

using namespace std::chrono_literals;

/// Longer than any common keyboard setting waits before its first repeat, and between two repeats.
constexpr Seconds longestRepeatPause = 2s;

/// Keys that only change or lock what others type. A keyboard goes on repeating the key held down while one of them
/// goes down, as for a capital letter, so their presses do not end its catch.
bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock: return true;
    default: return false;
    }
}

class HeldKeyCatch final : public QObject {
public:
    explicit HeldKeyCatch(const HeldKey& key)
        : QObject(QCoreApplication::instance())
        , m_key(key)
        , m_resignation(ApplicationActivity::current()->observeWillResignActive([this] { end(); }))
    {
        QCoreApplication::instance()->installEventFilter(this);
        m_quiet.startOnce(longestRepeatPause, [this] { end(); });
    }

    void end()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        m_quiet.stop();
        m_resignation.reset();
        deleteLater();
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const HeldKey::Stroke stroke = m_key.follow(key);
        if (stroke == HeldKey::Stroke::other) {
            if (type != QEvent::KeyRelease && !key.isAutoRepeat() && !isModifier(key.key()))
                end();
            return false;
        }

        event->accept();
        if (stroke == HeldKey::Stroke::repeat)
            m_quiet.startOnce(longestRepeatPause, [this] { end(); });
        return true;
    }

private:
    HeldKey m_key;
    Timer m_quiet;
    Subscription m_resignation;
};

/// Cleared by Qt when the catch, a child of the application object, is deleted.
QPointer<HeldKeyCatch>& currentCatch()
{
    static QPointer<HeldKeyCatch> current;
    return current;
}

} // namespace

void catchRestOfHeldKey(const HeldKey& key)
{
    if (!QCoreApplication::instance())
        return;
    if (currentCatch())
        currentCatch()->end();
    currentCatch() = new HeldKeyCatch(key);
}

} // namespace parvelo::ui
