#include "platform/ui/application/HeldKey.h"

#include "platform/ui/application/KeyRepeats.h"

#include <QKeyEvent>

namespace parvelo::ui {

namespace {

bool isPress(const QKeyEvent& event)
{
    return event.type() == QEvent::KeyPress || event.type() == QEvent::ShortcutOverride;
}

} // namespace

HeldKey::HeldKey(const QKeyEvent& press)
    : m_key(press.key())
    , m_scanCode(press.nativeScanCode())
{
}

HeldKey::Stroke HeldKey::follow(const QKeyEvent& event)
{
    if (event.key() != m_key)
        return Stroke::other;
    if (event.isAutoRepeat()) {
        m_isDown = true;
        return Stroke::repeat;
    }
    if (event.type() == QEvent::KeyRelease) {
        m_isDown = false;
        m_lastRelease = KeyRelease{event.nativeScanCode(), event.timestamp()};
        return Stroke::release;
    }
    if (!m_lastRelease || event.nativeScanCode() != m_scanCode
        || !(m_lastRelease->isFollowedAtOnceBy(event) || isRepeatedPress(event)))
        return Stroke::other;
    m_isDown = true;
    return Stroke::repeat;
}

bool KeyRelease::isFollowedAtOnceBy(const QKeyEvent& press) const
{
    if (scanCode == 0 || press.nativeScanCode() != scanCode || !isPress(press))
        return false;
    // Without a time, as the accessibility bridge delivers each key again once the desktop's listeners have seen it,
    // only what the server sent tells a repeat from a fresh press.
    if (timestamp == 0 || press.timestamp() == 0)
        return false;
    // Unsigned, so that a press stamped before the release is far from it.
    const quint64 gap = press.timestamp() - timestamp;
    return gap <= static_cast<quint64>(longestRepeatGap.count());
}

} // namespace parvelo::ui
