/*
 * Passes each request to one TolvaneHost, kept while its state reports notDead and otherwise
 * rebuilt.
 */
#include "ParveloSDK/Navigation/WindowHost.h"

#include "ParveloSDK/Navigation/TolvaneHost.h"
#include "platform/ui/screens/Window.h"

#include <utility>

namespace parvelo {

WindowHost::WindowHost(QWidget* window)
    : m_window(window)
{
}

void WindowHost::start(StartRequest request)
{
    if (!m_window)
        return;
    // The first start finds m_tolvaneHost null, so that case must be tested before state().
    if (!m_tolvaneHost || !m_tolvaneHost->state().notDead)
        m_tolvaneHost = std::make_shared<TolvaneHost>(ui::Window::of(m_window).rootViewController());
    m_tolvaneHost->start(std::move(request));
}

} // namespace parvelo
