/*
 * Times an action up to the paint it causes. An event filter on the whole application notes the
 * first paint of an awaited widget while the main loop runs.
 */
#include "benchmarks/measure/FrameWatcher.h"

#include "benchmarks/measure/MainLoop.h"

#include <QCoreApplication>
#include <utility>

namespace parvelo::benchmarks {

namespace {

class FrameWatcher final : public QObject {
public:
    explicit FrameWatcher(WidgetFilter isAwaited)
        : m_isAwaited(std::move(isAwaited))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    [[nodiscard]] bool hasSeenPaint() const { return m_hasSeenPaint; }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && receiver->isWidgetType() && !m_hasSeenPaint)
            m_hasSeenPaint = m_isAwaited(static_cast<QWidget*>(receiver));
        // Lets the event go on to its receiver.
        return false;
    }

    WidgetFilter m_isAwaited;
    bool m_hasSeenPaint = false;
};

} // namespace

WidgetFilter paintsInside(const QWidget* root)
{
    // `root` is a bare pointer and must outlive the filter.
    return [root](const QWidget* widget) { return root->isAncestorOf(widget); };
}

Milliseconds timeToFrame(WidgetFilter isAwaited, const std::function<void()>& action)
{
    const FrameWatcher watcher(std::move(isAwaited));
    const Milliseconds start = ownTime();
    action();
    // The filter sees a paint before the widget draws. The condition is checked only between turns
    // of the loop, so the reading below includes the drawing.
    runUntil([&] { return watcher.hasSeenPaint(); });
    return ownTime() - start;
}

} // namespace parvelo::benchmarks
