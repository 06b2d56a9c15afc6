#include "platform/ui/application/ServerKeyLog.h"

#include "platform/ui/application/HeldKey.h"

#include <QKeyEvent>
#include <algorithm>
#include <ranges>

namespace parvelo::ui {

namespace {

using namespace std::chrono_literals;

/// Far more than a keyboard sends while the bridge holds one event back, or than the widgets see between an event's
/// entry and their last look at it.
constexpr std::size_t keptEvents = 64;

/// Far longer than the bridge waits for the desktop's listeners before it hands an event on: an event that has waited
/// longer for its copy was kept by a listener, or taken on its way, and gives its turn to a younger one of its kind.
constexpr auto longestCopyDelay = 1s;

bool isPress(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::ShortcutOverride;
}

} // namespace

void ServerKeyLog::noteSent(QEvent::Type type, quint32 keyCode, quint32 serverTime, Clock::time_point readAt)
{
    bool isRepeat = false;
    if (type == QEvent::KeyPress) {
        const auto last = std::ranges::find(m_sent | std::views::reverse, keyCode, &Sent::keyCode);
        // Unsigned, so that a press stamped before the release is far from it, and the server's clock may wrap.
        isRepeat = last != m_sent.rend() && last->type == QEvent::KeyRelease
                   && static_cast<quint32>(serverTime - last->time) <= static_cast<quint32>(longestRepeatGap.count());
    }
    const Sent sent{type, keyCode, serverTime, isRepeat, readAt};
    for (auto* events : {&m_sent, &m_awaited}) {
        events->push_back(sent);
        if (events->size() > keptEvents)
            events->pop_front();
    }
}

void ServerKeyLog::noteEntry(const QKeyEvent& event, Clock::time_point now)
{
    if (event.timestamp() != 0 || event.nativeScanCode() == 0)
        return;
    const auto isOfEvent = [&](const Sent& sent) {
        return sent.keyCode == event.nativeScanCode() && sent.type == event.type();
    };
    auto match = std::ranges::find_if(m_awaited, isOfEvent);
    for (auto younger = match; match != m_awaited.end() && now - match->readAt > longestCopyDelay;) {
        younger = std::find_if(std::next(younger), m_awaited.end(), isOfEvent);
        if (younger == m_awaited.end())
            break;
        match = younger;
    }
    m_enteredKeyCode = event.nativeScanCode();
    m_entered.reset();
    if (match == m_awaited.end())
        return;
    m_entered = *match;
    // The earlier events of the key had their copies or deliveries, or will never have one.
    const auto end = std::next(match);
    const auto [first, last] = std::ranges::remove_if(
        m_awaited.begin(), end, [&](const Sent& sent) { return sent.keyCode == event.nativeScanCode(); });
    m_awaited.erase(first, last);
}

void ServerKeyLog::noteDelivery(const QKeyEvent& event)
{
    if (event.timestamp() == 0 || event.nativeScanCode() == 0)
        return;
    const auto delivered = std::ranges::find_if(m_awaited, [&](const Sent& sent) {
        return sent.keyCode == event.nativeScanCode() && sent.type == event.type()
               && sent.time == static_cast<quint32>(event.timestamp());
    });
    if (delivered == m_awaited.end())
        return;
    const auto end = std::next(delivered);
    const auto [first, last] = std::ranges::remove_if(
        m_awaited.begin(), end, [&](const Sent& sent) { return sent.keyCode == event.nativeScanCode(); });
    m_awaited.erase(first, last);
}

std::optional<bool> ServerKeyLog::isRepeat(const QKeyEvent& press) const
{
    if (!isPress(press.type()) || press.nativeScanCode() == 0)
        return std::nullopt;
    if (press.timestamp() == 0) {
        if (m_enteredKeyCode != press.nativeScanCode() || !m_entered || m_entered->type != QEvent::KeyPress)
            return std::nullopt;
        return m_entered->isRepeat;
    }
    const auto sent = std::ranges::find_if(m_sent | std::views::reverse, [&](const Sent& each) {
        return each.keyCode == press.nativeScanCode() && each.type == QEvent::KeyPress
               && each.time == static_cast<quint32>(press.timestamp());
    });
    if (sent == m_sent.rend())
        return std::nullopt;
    return sent->isRepeat;
}

} // namespace parvelo::ui
