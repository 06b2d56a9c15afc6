#include "platform/ui/screens/Stage.h"

#include "platform/ui/animation/Animation.h"
#include "platform/ui/application/HeldKeyCatch.h"
#include "platform/ui/application/KeyRepeats.h"
#include "platform/ui/application/OrientationSource.h"
#include "platform/ui/controls/Accessibility.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/gestures/GestureDispatcher.h"
#include "platform/ui/screens/AreaGeometry.h"
#include "platform/ui/screens/TabOrder.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/text/Responder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <ranges>
#include <utility>

namespace parvelo::ui {

namespace {

using namespace std::chrono_literals;

constexpr double backdropOpacity = 0.45;
constexpr Seconds backdropFadeTime = 200ms;

/// A little less than a sheet's, so that the mask spares the sheet's smooth edge.
constexpr int areaMaskRadius = sheetCornerRadius - 3;

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: return true;
    default: return false;
    }
}

/// A web page would keep the key to itself.
bool isEscapeForForeignWidget(const QWidget& receiver, const QKeyEvent& event)
{
    return event.key() == Qt::Key_Escape && !dynamic_cast<const View*>(&receiver);
}

/// The keys that work a control or a screen, which would take a repeat for a press of its own.
bool worksScreens(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape: return true;
    default: return false;
    }
}

} // namespace

Stage::Stage(QWidget* hostWindow, Window& window)
    : View(hostWindow)
    , m_window(&window)
    , m_area(new View(this))
    , m_shield(new View(this))
    , m_windowWatcher(hostWindow, [this] { fitWindow(); })
{
    followKeyRepeats();
    // A focus that has moved on from where it was withdrawn or placed is no longer so, even if it comes back there.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        m_withdrawnFocus = nullptr;
        m_placedFocus = nullptr;
    });
    setLayoutDirection(Qt::LeftToRight);
    m_shield->hide();
    hide();
    fitWindow();
}

Stage::~Stage()
{
    stopFiltering();
}

ContainerView* Stage::addContainer()
{
    fitWindow();
    raise();
    show();
    // A focus on a screen that the new one covers is no longer where the customer chose it: the screen may take it back
    // as it comes to rest again.
    if (QWidget* focus = window()->focusWidget(); focus && isAncestorOf(focus))
        m_placedFocus = focus;
    auto* container = new ContainerView(m_area);
    container->onLeave = [this] { updateReaderView(); };
    container->installEventFilter(this);
    container->show();
    updateReaderView();
    return container;
}

void Stage::setBackdropVisible(bool visible, bool animated)
{
    const double from = backgroundColor().light().alphaF();
    const Timing timing{animated ? backdropFadeTime : Seconds::zero()};
    animateValue(this, "backdrop", from, visible ? backdropOpacity : 0, timing,
                 [this](double opacity) { setBackgroundColor(Color::gray(0, opacity)); });
}

void Stage::setInputBlocked(bool blocked)
{
    m_shield->setVisible(blocked);
}

bool Stage::event(QEvent* event)
{
    if (event->type() == QEvent::Show && !std::exchange(m_isFiltering, true))
        qApp->installEventFilter(this);
    else if (event->type() == QEvent::Hide)
        stopFiltering();
    // Keys and clicks do not get past the stage to the host's window, nor may a reader.
    if (event->type() == QEvent::Show)
        confineReadersTo(*parentWidget(), this);
    else if (event->type() == QEvent::Hide)
        confineReadersTo(*parentWidget(), nullptr);
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        reportOrientation();

    if (!isInput(event->type()))
        return View::event(event);
    event->accept();
    return true;
}

bool Stage::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::HideToParent || event->type() == QEvent::ShowToParent) && watched->parent() == m_area)
        updateReaderView();
    if (event->type() == QEvent::MouseButtonRelease)
        return endPressOnCoveredScreen(watched, *static_cast<QMouseEvent*>(event));
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!isKey && event->type() != QEvent::KeyRelease)
        return false;
    // Keys also come by on their way to other windows and to the web engine's own objects.
    const QWidget* receiver = window()->focusWidget() ? window()->focusWidget() : window();
    if (watched != receiver || m_isPassingKeyOn)
        return false;

    auto& keyEvent = *static_cast<QKeyEvent*>(event);
    switch (followHeldKey(keyEvent)) {
    case HeldKeyStroke::pass: break;
    case HeldKeyStroke::drop: event->accept(); return true;
    case HeldKeyStroke::passAsRepeat: {
        QKeyEvent repeat(keyEvent.type(), keyEvent.key(), keyEvent.modifiers(), keyEvent.nativeScanCode(),
                         keyEvent.nativeVirtualKey(), keyEvent.nativeModifiers(), keyEvent.text(), true,
                         keyEvent.count(), keyEvent.device());
        repeat.setTimestamp(keyEvent.timestamp());
        repeat.setAccepted(false);
        QCoreApplication::sendEvent(watched, &repeat);
        event->setAccepted(repeat.isAccepted());
        return true;
    }
    }
    ContainerView* container = topContainer();
    if (!isKey) {
        if (!container || takesKeys(*receiver))
            return false;
        const QScopedValueRollback passing(m_isPassingKeyOn, true);
        QCoreApplication::sendEvent(container, event);
        return true;
    }
    if (!m_shield->isHidden()) {
        event->accept();
        return true;
    }
    if (!container)
        return false;
    if (takesKeys(*receiver) && !isEscapeForForeignWidget(*receiver, keyEvent))
        return false;
    const QScopedValueRollback passing(m_isPassingKeyOn, true);
    const bool isTab =
        event->type() == QEvent::KeyPress && (keyEvent.key() == Qt::Key_Tab || keyEvent.key() == Qt::Key_Backtab);
    const QScopedValueRollback tabbing(m_isPassingTab, isTab);
    QCoreApplication::sendEvent(container, event);
    return true;
}

bool Stage::focusNextPrevChild(bool next)
{
    ContainerView* container = topContainer();
    if (!container)
        return View::focusNextPrevChild(next);

    // Qt also asks when the focused widget is hidden or disabled, as a button does that turns into a spinner. A Tab
    // that the container passes on, from a focus that takes no keys, moves it as from anywhere else.
    const QWidget* current = window()->focusWidget();
    if (current && !m_isPassingTab && !(current->isVisible() && current->isEnabled())) {
        handOnFocus(*current);
        return true;
    }

    std::vector<QWidget*> stops = tabStops(this);
    std::erase_if(stops, [this](const QWidget* stop) { return !isReachable(stop); });
    if (QWidget* stop = adjacentTabStop(stops, current, next)) {
        scrollIntoView(stop);
        stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return true;
}

/// The focus goes on to the next control that can act, never to nothing, and no field begins editing then; a screen at
/// rest may take it back to its main button. Where there is none, it stays, taking no keys, until a control takes it.
void Stage::handOnFocus(const QWidget& current)
{
    if (ContainerView* container = topContainer()) {
        if (Control* control = nextWorkableControl(container, &current))
            placeFocus(*control);
    }
}

void Stage::fitWindow()
{
    setGeometry(parentWidget()->rect());
    m_shield->setGeometry(rect());
    m_area->setGeometry(areaFrame(size()));
    if (m_area->size() == size())
        m_area->clearMask();
    else
        m_area->setMask(roundedMask(m_area->rect(), areaMaskRadius, Corners::all()));

    // A turn is told before the screens get their new size, so that one about to give way to another can keep its
    // layout rather than be laid out for a size that it will not be shown in.
    if (!isHidden())
        reportOrientation();
    for (QObject* child : QObjectList(m_area->children())) {
        if (auto* container = dynamic_cast<ContainerView*>(child))
            container->setGeometry(m_area->rect());
    }
}

void Stage::reportOrientation() const
{
    const bool isWide = !isHidden() && m_area->width() > m_area->height();
    OrientationSource::standard()->setOrientation(isWide ? DeviceOrientation::landscapeLeft
                                                         : DeviceOrientation::portrait);
}

ContainerView* Stage::topContainer() const
{
    for (QObject* child : m_area->children() | std::views::reverse) {
        auto* container = dynamic_cast<ContainerView*>(child);
        if (container && !container->isHidden())
            return container;
    }
    return nullptr;
}

void Stage::updateReaderView()
{
    bool isBelowTheScreenOnShow = false;
    for (QObject* child : m_area->children() | std::views::reverse) {
        auto* container = dynamic_cast<ContainerView*>(child);
        if (!container || container->isHidden())
            continue;
        const bool isOnShow = !isBelowTheScreenOnShow && !container->isLeaving();
        setConcealedFromReaders(*container, !isOnShow);
        isBelowTheScreenOnShow = isBelowTheScreenOnShow || isOnShow;
    }
}

Stage::HeldKeyStroke Stage::followHeldKey(const QKeyEvent& event)
{
    if (!worksScreens(event) || !m_window)
        return HeldKeyStroke::pass;
    const auto screen = topViewController(m_window->rootViewController());
    const HeldKey::Stroke stroke = m_heldKey ? m_heldKey->key.follow(event) : HeldKey::Stroke::other;
    if (stroke == HeldKey::Stroke::other) {
        // A key that went down before the flow was shown has no screen of its own either.
        if (isRepeatedPress(event) || event.type() == QEvent::KeyRelease)
            return HeldKeyStroke::drop;
        if (event.type() == QEvent::KeyPress)
            m_heldKey = HeldScreenKey{HeldKey(event), screen};
        return HeldKeyStroke::pass;
    }
    if (m_heldKey->screen.lock() != screen)
        return HeldKeyStroke::drop;
    return stroke == HeldKey::Stroke::repeat && !event.isAutoRepeat() ? HeldKeyStroke::passAsRepeat
                                                                      : HeldKeyStroke::pass;
}

/// The release would go to the widget where the press went down, although the customer can no longer reach it.
bool Stage::endPressOnCoveredScreen(QObject* watched, const QMouseEvent& release)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (m_isEndingPress || !widget || !isAncestorOf(widget) || widget == m_shield)
        return false;
    if (m_shield->isHidden() && isReachable(widget))
        return false;
    const QScopedValueRollback ending(m_isEndingPress, true);
    endPressWithoutClick(*widget, &release);
    return true;
}

/// The host's focus widget, which has the keys once the stage has gone, is one more screen shown meanwhile.
void Stage::stopFiltering()
{
    if (!std::exchange(m_isFiltering, false))
        return;
    qApp->removeEventFilter(this);
    if (const auto held = std::exchange(m_heldKey, std::nullopt))
        catchRestOfHeldKey(held->key);
}

bool Stage::isFocusAdrift() const
{
    const QWidget* focus = window()->focusWidget();
    return !focus || !takesKeys(*focus);
}

void Stage::withdrawFocus(const QWidget& widget)
{
    QWidget* focus = window()->focusWidget();
    if (focus && (focus == &widget || widget.isAncestorOf(focus)))
        m_withdrawnFocus = focus;
}

void Stage::placeFocus(QWidget& control)
{
    control.setFocus(Qt::OtherFocusReason);
    if (window()->focusWidget() == &control)
        m_placedFocus = &control;
}

bool Stage::isFocusPlaced() const
{
    return m_placedFocus && window()->focusWidget() == m_placedFocus;
}

bool Stage::takesKeys(const QWidget& widget) const
{
    // Not `acceptsInteraction`: a field's text takes keys, though clicks go through it to the field.
    return &widget != m_withdrawnFocus && !dynamic_cast<const ContainerView*>(&widget) && isReachable(&widget)
           && widget.isVisible() && widget.isEnabled();
}

Stage* stageOf(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* stage = dynamic_cast<Stage*>(widget))
            return stage;
    }
    return nullptr;
}

void withdrawFocusFrom(QWidget* widget)
{
    endEditing(widget);
    if (Stage* stage = stageOf(widget))
        stage->withdrawFocus(*widget);
}

/// Everything on the stage but the screens that others cover.
bool Stage::isReachable(const QWidget* widget) const
{
    for (; widget && widget != this; widget = widget->parentWidget()) {
        if (dynamic_cast<const ContainerView*>(widget))
            return widget == topContainer();
    }
    return widget == this;
}

} // namespace parvelo::ui
