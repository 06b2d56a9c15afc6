/*
 * Ties a Window to a host window as its QObject child, so the child list is the only record of it:
 * lookups scan that list, and of() adds a Window when the scan finds none. The queries for the key
 * window prefer one whose presentation stack is not empty and fall back to the application's
 * active window.
 */
#include "platform/ui/screens/Window.h"

#include "platform/ui/presentation/PresentationStack.h"
#include "platform/ui/screens/AreaGeometry.h"
#include "platform/ui/screens/ViewController.h"

#include <QApplication>
#include <QWidget>

namespace parvelo::ui {

namespace {

Window* existingWindow(const QWidget* hostWindow)
{
    for (QObject* child : hostWindow->children()) {
        if (auto* window = dynamic_cast<Window*>(child))
            return window;
    }
    return nullptr;
}

Window* windowShowingFlow()
{
    Window* found = nullptr;
    for (const QWidget* hostWindow : QApplication::topLevelWidgets()) {
        Window* window = existingWindow(hostWindow);
        // The first window with a flow is taken, and a later one replaces it only if its host is
        // active. With flows in A and B and B active, B wins in either order.
        if (window && !window->presentations().isEmpty() && (!found || hostWindow->isActiveWindow()))
            found = window;
    }
    return found;
}

/// Does not make a `Window` just to measure it.
const QWidget* keyHostWindow()
{
    const Window* window = windowShowingFlow();
    return window ? static_cast<QWidget*>(window->parent()) : QApplication::activeWindow();
}

} // namespace

Window::Window(QWidget* hostWindow)
    : QObject(hostWindow)
    , m_root(std::make_shared<ViewController>())
    , m_presentations(std::make_shared<PresentationStack>(*this, hostWindow))
{
    m_root->m_window = this;
    // A widget announces its destruction while its children are still whole.
    connect(hostWindow, &QObject::destroyed, this, [this] { close(); });
}

Window::~Window()
{
    close();
}

Window& Window::of(QWidget* widget)
{
    Window* window = existingWindow(widget->window());
    return window ? *window : *new Window(widget->window());
}

QWidget* Window::area() const
{
    return m_presentations->area();
}

void Window::close()
{
    // Runs twice when the host is destroyed, from the signal and then from the destructor. The
    // root is shared and may outlive this object, so its back pointer must be cleared.
    m_root->m_window = nullptr;
    m_presentations->close();
}

Window* currentKeyWindow()
{
    if (Window* window = windowShowingFlow())
        return window;
    QWidget* active = QApplication::activeWindow();
    return active ? &Window::of(active) : nullptr;
}

QSize screenSize()
{
    const QWidget* hostWindow = keyHostWindow();
    return hostWindow ? areaFrame(hostWindow->size()).size() : phoneScreenSize;
}

double screenScale()
{
    const QWidget* hostWindow = keyHostWindow();
    return hostWindow ? hostWindow->devicePixelRatioF() : qApp->devicePixelRatio();
}

} // namespace parvelo::ui
