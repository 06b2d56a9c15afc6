#include "platform/ui/application/KeyRepeats.h"

#include "platform/ui/application/HeldKey.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>

namespace parvelo::ui {

namespace {

/// The last release of each physical key. A release comes by once for each object that it passes on its way from the
/// window to the widgets, always with the same stamp; filters installed later than this one may take it on the way,
/// but only after the window has had it.
class ReleaseLog final : public QObject {
public:
    ReleaseLog()
        : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    [[nodiscard]] bool isRepeat(const QKeyEvent& press) const
    {
        const auto release = m_releases.constFind(press.nativeScanCode());
        return release != m_releases.cend() && KeyRelease{release.key(), *release}.isFollowedAtOnceBy(press);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            const auto& release = static_cast<const QKeyEvent&>(*event);
            if (release.nativeScanCode() != 0)
                m_releases.insert(release.nativeScanCode(), release.timestamp());
        }
        return false;
    }

private:
    QHash<quint32, quint64> m_releases;
};

/// Cleared by Qt when the log, a child of the application object, is deleted.
QPointer<ReleaseLog>& releaseLog()
{
    static QPointer<ReleaseLog> log;
    return log;
}

} // namespace

bool isRepeatedPress(const QKeyEvent& press)
{
    return press.isAutoRepeat() || (releaseLog() && releaseLog()->isRepeat(press));
}

void followKeyRepeats()
{
    if (!releaseLog() && QCoreApplication::instance())
        releaseLog() = new ReleaseLog;
}

} // namespace parvelo::ui
