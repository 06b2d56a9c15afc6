/*
 * Finds the topmost screen of the current key window, starting from that window's root controller.
 */
#include "tds/screens/TopViewController.h"

#include "platform/ui/screens/Window.h"

namespace parvelo::tds {

std::shared_ptr<ui::ViewController> topViewController()
{
    const ui::Window* window = ui::currentKeyWindow();
    return window ? ui::topViewController(window->rootViewController()) : nullptr;
}

} // namespace parvelo::tds
