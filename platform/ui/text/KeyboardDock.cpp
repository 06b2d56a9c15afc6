#include "platform/ui/text/KeyboardDock.h"

#include "platform/ui/screens/Window.h"
#include "platform/ui/text/Responder.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <algorithm>
#include <utility>

namespace parvelo::ui {

namespace {

constexpr double animationDuration = 0.25;

QRect hiddenFrame(const QWidget& area)
{
    return {0, area.height(), area.width(), 0};
}

int keyboardTop(const QWidget& area)
{
    const QInputMethod* method = QGuiApplication::inputMethod();
    const QRect keyboard = method->keyboardRectangle().toRect();
    if (!method->isVisible() || keyboard.isEmpty()) {
        return area.height();
    }
    return std::clamp(area.mapFrom(area.window(), keyboard.topLeft()).y(), 0, area.height());
}

int barHeight(const QWidget& bar)
{
    const int wanted = bar.sizeHint().height() > 0 ? bar.sizeHint().height() : bar.height();
    return qBound(bar.minimumHeight(), wanted, bar.maximumHeight());
}

} // namespace

KeyboardDock::KeyboardDock()
    : QObject(qApp)
{
    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this,
            &KeyboardDock::geometryDidChange);
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, &KeyboardDock::geometryDidChange);
}

KeyboardDock& KeyboardDock::shared()
{
    static QPointer<KeyboardDock> dock;
    if (!dock) {
        dock = new KeyboardDock;
    }
    return *dock;
}

QWidget* KeyboardDock::areaOf(const QWidget& view)
{
    const Window* window = currentKeyWindow();
    return window && window->area()->isAncestorOf(&view) ? window->area() : view.window();
}

void KeyboardDock::update()
{
    const Responder* responder = Responder::current();
    if (responder && responder->isVisible()) {
        setArea(areaOf(*responder));
        dock(responder->inputAccessoryView());
        if (!std::exchange(m_isShown, true)) {
            m_frame = hiddenFrame(*m_area);
        }
        QGuiApplication::inputMethod()->show();
        moveTo(place(), KeyboardEvent::willShow, KeyboardEvent::didShow);
    } else if (std::exchange(m_isShown, false)) {
        const QRect frame = m_area ? hiddenFrame(*m_area) : QRect(0, m_frame.bottom() + 1, m_frame.width(), 0);
        setArea(nullptr);
        QGuiApplication::inputMethod()->hide();
        moveTo(frame, KeyboardEvent::willHide, KeyboardEvent::didHide);
    }
}

void KeyboardDock::showIfHidden()
{
    if (!m_isShown) {
        update();
    }
}

void KeyboardDock::undock()
{
    if (QWidget* accessory = std::exchange(m_accessory, nullptr)) {
        accessory->removeEventFilter(this);
        accessory->setParent(nullptr);
    }
}

bool KeyboardDock::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || (event->type() == QEvent::LayoutRequest && watched == m_accessory)) {
        geometryDidChange();
    }
    return false;
}

void KeyboardDock::setArea(QWidget* area)
{
    if (area == m_area) {
        return;
    }
    undock();
    disconnect(m_areaDestruction);
    if (m_area) {
        m_area->removeEventFilter(this);
    }
    m_area = area;
    if (area) {
        area->installEventFilter(this);
        // The area must not take the accessory view with it.
        m_areaDestruction = connect(area, &QObject::destroyed, this, &KeyboardDock::undock);
    }
}

void KeyboardDock::dock(QWidget* accessory)
{
    if (accessory == m_accessory) {
        return;
    }
    undock();
    m_accessory = accessory;
    if (accessory) {
        accessory->setParent(m_area);
        accessory->resize(m_area->width(), barHeight(*accessory));
        accessory->show();
        accessory->installEventFilter(this);
    }
}

void KeyboardDock::geometryDidChange()
{
    if (!m_isShown || !m_area) {
        return;
    }
    if (const QRect frame = place(); frame != m_frame) {
        moveTo(frame, KeyboardEvent::willShow, KeyboardEvent::didShow);
    }
}

QRect KeyboardDock::place()
{
    int top = keyboardTop(*m_area);
    if (m_accessory) {
        const int height = barHeight(*m_accessory);
        top -= height;
        m_accessory->setGeometry(0, top, m_area->width(), height);
        m_accessory->raise();
    }
    return {0, top, m_area->width(), m_area->height() - top};
}

void KeyboardDock::moveTo(const QRect& frame, KeyboardEvent will, KeyboardEvent did)
{
    const QRect beginFrame = std::exchange(m_frame, frame);
    const bool isShown = m_isShown;
    for (const KeyboardEvent event : {KeyboardEvent::willChangeFrame, will, KeyboardEvent::didChangeFrame, did}) {
        // An observer may have moved the focus, and the notifications about that have overtaken these.
        if (m_isShown != isShown || m_frame != frame) {
            return;
        }
        keyboardNotifications().notify({event, beginFrame, frame, animationDuration});
    }
}

} // namespace parvelo::ui
