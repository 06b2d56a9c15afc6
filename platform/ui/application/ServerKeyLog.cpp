#include "platform/ui/application/ServerKeyLog.h"

#include "platform/ui/application/HeldKey.h"

#include <QKeyEvent>
#include <utility>

namespace parvelo::ui {

bool ServerKeyLog::noteSent(QEvent::Type type, quint8 keyCode, quint32 serverTime)
{
    const std::optional<Sent> last = std::exchange(m_last.at(keyCode), Sent{type, serverTime});
    // Unsigned, so that a press stamped before the release is far from it, and the server's clock may wrap.
    return type == QEvent::KeyPress && last && last->type == QEvent::KeyRelease
           && static_cast<quint32>(serverTime - last->time) <= static_cast<quint32>(longestRepeatGap.count());
}

bool isMarkedRepeat(const QKeyEvent& press)
{
    if (press.type() != QEvent::KeyPress && press.type() != QEvent::ShortcutOverride)
        return false;
    return (press.nativeModifiers() & repeatMark) != 0;
}

} // namespace parvelo::ui
