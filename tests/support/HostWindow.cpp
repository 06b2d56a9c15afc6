#include "tests/support/HostWindow.h"

#include "platform/core/time/ManualClock.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/KeyboardOperation.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "tests/support/Failures.h"
#include "tests/support/Wait.h"
#include "tests/support/WindowInput.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace parvelo::test {

namespace {

using namespace std::chrono_literals;

constexpr auto frame = 16ms;

/// An animation that keeps restarting itself is given up on after this long.
constexpr auto longestAnimation = 5s;

/// Longer than the pause that a control takes on show.
constexpr auto longestPauseOnShow = 1s;

/// Longer than a double click's interval.
constexpr int pauseBetweenClicks = 1000;
constexpr int dragSteps = 20;

/// Counts the key events of one window: those that the window is sent, or those that reach it.
class KeyCount final : public QObject {
public:
    enum class Kind { sent, arrived };

    KeyCount(QWindow& window, Kind kind)
        : m_window(&window)
        , m_kind(kind)
    {
        // The filter installed last on the application is asked first, before any that holds the event back.
        if (kind == Kind::sent)
            qApp->installEventFilter(this);
        else
            window.installEventFilter(this);
    }

    [[nodiscard]] int count() const { return m_count; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (isKey && watched == m_window && (m_kind == Kind::arrived || event->spontaneous()))
            ++m_count;
        return false;
    }

    QWindow* m_window;
    Kind m_kind;
    int m_count = 0;
};

/// Waits, once the keys have been sent, until the window has taken each of them. While a program listens on the
/// desktop's accessibility bus, Qt's bridge to it holds every key that a window is sent until the bus's registry has
/// offered it to the listeners that take keys, and delivers it again a moment later; a customer who looks at the
/// screen after typing sees what the keys did, and a click that follows comes after them.
class KeyDelivery {
public:
    explicit KeyDelivery(QWindow& window)
        : m_sent(window, KeyCount::Kind::sent)
        , m_arrived(window, KeyCount::Kind::arrived)
    {
    }

    void awaitArrival() const
    {
        const bool arrived = waitUntil([this] { return m_arrived.count() >= m_sent.count(); });
        check(arrived, QString("%1 of %2 key events reached the window").arg(m_arrived.count()).arg(m_sent.count()));
    }

private:
    KeyCount m_sent;
    KeyCount m_arrived;
};

/// Shown widgets at or below the root, back to front.
void collectShown(QWidget* root, QWidgetList& widgets)
{
    const auto* view = dynamic_cast<const ui::View*>(root);
    if (!root->isVisible() || (view && view->alpha() <= 0))
        return;
    widgets.append(root);
    for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        collectShown(child, widgets);
}

QWidgetList shownWidgets(QWidget* root)
{
    QWidgetList widgets;
    if (root)
        collectShown(root, widgets);
    return widgets;
}

/// The text as the customer reads it: its non-breaking spaces as plain ones, and without the joiners that only keep a
/// line from breaking.
QString asRead(QString text)
{
    return text.replace(u'\u00A0', u' ').replace(u'\u202F', u' ').remove(u'\u2060');
}

QString textOf(const QWidget* widget)
{
    if (const auto* label = dynamic_cast<const ui::Label*>(widget))
        return asRead(label->text());
    if (const auto* button = dynamic_cast<const ui::Button*>(widget); button && !button->title().isEmpty())
        return asRead(button->title(button->state()));
    return dynamic_cast<const ui::Control*>(widget) ? asRead(widget->accessibleName()) : QString();
}

template <class Predicate>
QWidget* frontmost(QWidget* root, Predicate matches)
{
    const QWidgetList widgets = shownWidgets(root);
    const auto found = std::find_if(widgets.rbegin(), widgets.rend(), matches);
    return found == widgets.rend() ? nullptr : *found;
}

/// A change of layout takes one turn of the loop for each level of widgets that it climbs.
void settleLayout()
{
    constexpr int turns = 4;
    for (int turn = 0; turn < turns; ++turn)
        runMainLoop();
}

/// Whether no animation runs once the layout has settled. The turns of the loop that settling takes may deliver what
/// starts a transition, and a caller that looks at the screen next would find it sliding with nothing to move it on.
bool isStill()
{
    if (ui::hasRunningAnimations())
        return false;
    settleLayout();
    return !ui::hasRunningAnimations();
}

} // namespace

void waitOutPauseOnShow(const QWidget* widget)
{
    const QPointer<const QWidget> watched(widget);
    const auto clock = std::dynamic_pointer_cast<ManualClock>(Clock::current().get());
    for (auto waited = 0ms; watched && ui::isInPauseOnShow(*watched) && waited < longestPauseOnShow; waited += frame) {
        if (clock) {
            clock->advance(frame);
            runMainLoop();
        } else {
            static_cast<void>(waitUntil([] { return false; }, frame));
        }
    }
}

HostWindow::HostWindow(QSize size)
{
    reopen(size);
}

HostWindow::~HostWindow()
{
    destroy();
}

std::shared_ptr<ui::ViewController> HostWindow::rootViewController() const
{
    return ui::Window::of(widget()).rootViewController();
}

std::shared_ptr<ui::ViewController> HostWindow::topViewController() const
{
    return ui::topViewController(rootViewController());
}

void HostWindow::present(std::shared_ptr<ui::ViewController> controller)
{
    rootViewController()->present(std::move(controller), false);
    finishAnimations();
}

void HostWindow::presentInNavigation(std::shared_ptr<ui::ViewController> controller)
{
    present(std::make_shared<ui::NavigationController>(std::move(controller)));
}

void HostWindow::showView(QWidget* view)
{
    const auto controller = std::make_shared<ui::ViewController>();
    controller->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
    controller->view()->setBackgroundColor(ui::colors::systemBackground());
    auto* layout = new QVBoxLayout(controller->view());
    layout->setContentsMargins({});
    layout->addWidget(view);
    layout->addStretch();
    present(controller);
}

void HostWindow::resize(QSize size)
{
    m_widget->resize(size);
    settleLayout();
}

void HostWindow::destroy()
{
    m_widget.reset();
    runMainLoop();
}

void HostWindow::reopen(QSize size)
{
    if (m_widget)
        destroy();
    m_widget = std::make_unique<QWidget>();
    m_widget->resize(size);
    m_widget->show();
    m_widget->activateWindow();
    check(waitUntil([this] { return m_widget->isActiveWindow(); }), "The window did not become active");
}

QWidget* HostWindow::findNamed(const QString& objectName) const
{
    return frontmost(widget(), [&](const QWidget* candidate) { return candidate->objectName() == objectName; });
}

QWidget* HostWindow::findText(const QString& text) const
{
    const QString wanted = asRead(text);
    return frontmost(widget(), [&](const QWidget* candidate) { return textOf(candidate) == wanted; });
}

QStringList HostWindow::texts() const
{
    const auto top = rootViewController()->topmostPresentedViewController();
    QStringList result;
    for (const QWidget* shown : shownWidgets(top == rootViewController() ? widget() : top->view())) {
        if (const QString text = textOf(shown); !text.isEmpty())
            result.append(text);
    }
    return result;
}

bool HostWindow::shows(const QString& fragment) const
{
    return !texts().filter(asRead(fragment)).isEmpty();
}

QRect HostWindow::frameOf(const QWidget* widget) const
{
    if (!widget || widget->window() != m_widget.get()) {
        fail("The widget is not in the window");
        return {};
    }
    return {widget->mapTo(m_widget.get(), QPoint()), widget->size()};
}

void HostWindow::click(QWidget* widget)
{
    if (!require(widget && widget->isVisible(), "The widget to click is not on screen"))
        return;
    const QPointer<QWidget> target(widget);
    settleLayout();
    if (!require(target, "The widget to click has been deleted"))
        return;
    ui::scrollIntoView(target);
    waitOutPauseOnShow(target);
    if (!require(target, "The widget to click has been deleted"))
        return;
    const QPoint middle = frameOf(target).center();
    // A screen that is still sliding in has its widgets where the window does not reach, and a click there is lost.
    if (!require(m_widget->rect().contains(middle),
                 QString("The widget to click is outside the window, at %1, %2").arg(middle.x()).arg(middle.y())))
        return;
    clickAt(middle);
}

void HostWindow::click(const QString& nameOrText)
{
    settleLayout();
    QWidget* target = findNamed(nameOrText);
    if (!target)
        target = findText(nameOrText);
    if (!require(target, QString("No \"%1\" among: %2").arg(nameOrText, texts().join(" | "))))
        return;
    click(target);
}

void HostWindow::clickAt(QPoint point)
{
    if (const QWidget* pointed = m_widget->childAt(point))
        waitOutPauseOnShow(pointed);
    mouseDown(point);
    mouseUp(point);
}

void HostWindow::drag(QPoint from, QPoint by, std::chrono::milliseconds duration)
{
    mouseDown(from);
    for (int step = 1; step <= dragSteps; ++step)
        mouseMove(from + by * step / dragSteps, duration / dragSteps);
    mouseUp(from + by);
}

void HostWindow::mouseDown(QPoint point)
{
    // Qt Test reads the origin as "the middle of the window".
    const QPoint position = point.isNull() ? QPoint(1, 1) : point;
    input::mousePress(*m_widget->windowHandle(), position, std::chrono::milliseconds(pauseBetweenClicks));
}

void HostWindow::mouseMove(QPoint point, std::chrono::milliseconds after)
{
    input::mouseMove(*m_widget->windowHandle(), point, after);
}

void HostWindow::mouseUp(QPoint point)
{
    input::mouseRelease(*m_widget->windowHandle(), point.isNull() ? QPoint(1, 1) : point);
    settleLayout();
}

void HostWindow::scroll(QPoint point, int distance)
{
    input::wheel(*m_widget->windowHandle(), point, QPoint(0, -distance));
    settleLayout();
}

void HostWindow::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (ui::isActivationKeyCode(key)) {
        if (const QWidget* focused = QApplication::focusWidget())
            waitOutPauseOnShow(focused);
        if (const auto top = topViewController())
            waitOutPauseOnShow(top->isViewLoaded() ? top->defaultControlOnShow() : nullptr);
    }
    const KeyDelivery delivery(*m_widget->windowHandle());
    input::keyClick(*m_widget->windowHandle(), key, modifiers);
    delivery.awaitArrival();
    settleLayout();
}

void HostWindow::type(const QString& text)
{
    const KeyDelivery delivery(*m_widget->windowHandle());
    for (const char32_t character : text.toUcs4()) {
        const auto key = static_cast<Qt::Key>(QChar::toUpper(character));
        input::keyClick(*m_widget->windowHandle(), key, QString::fromUcs4(&character, 1));
    }
    delivery.awaitArrival();
    settleLayout();
}

void HostWindow::saveScreen(const QString& name)
{
    finishAnimations();
    saveFrame(name);
}

void HostWindow::saveFrame(const QString& name)
{
    saveScreenOf(m_widget.get(), name);
}

void finishAnimations()
{
    settleLayout();
    if (const auto clock = std::dynamic_pointer_cast<ManualClock>(Clock::current().get())) {
        auto elapsed = 0ms;
        for (; !isStill() && elapsed < longestAnimation; elapsed += frame) {
            clock->advance(frame);
            runMainLoop();
        }
        // One that never ends is left running, its layout settled.
        if (elapsed >= longestAnimation)
            settleLayout();
    } else {
        check(waitUntil(isStill), "The window did not come to rest");
    }
}

void saveScreenOf(QWidget* widget, const QString& name)
{
    const QDir folder(PARVELO_SCREENS_DIR);
    check(folder.mkpath("."), "The folder of the screens cannot be made");
    check(widget->grab().save(folder.filePath(name + ".png")), "The screen cannot be saved");
}

bool settleUntil(const std::function<bool()>& condition)
{
    // An answer that arrives during the last turns of the main loop may have started a transition, and a tap made
    // before it ends falls where the screen is not yet.
    return waitUntil([&] {
        finishAnimations();
        return condition() && !ui::hasRunningAnimations();
    });
}

} // namespace parvelo::test
