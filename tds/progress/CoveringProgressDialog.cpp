/*
 * Lays a widget over a controller's view or the host's window and keeps it fitted while the
 * indicator runs. start attaches the cover, sizes it, watches for resizing and begins the
 * animation; stop undoes this. The controller is held weakly, so an indicator does not keep a
 * closed screen alive.
 */
#include "tds/progress/CoveringProgressDialog.h"

#include "platform/ui/screens/ResizeWatcher.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/screens/Window.h"

namespace parvelo::tds {

namespace {

/// The root controller only stands for the host's window, so that is what it shows.
QWidget* widgetOf(ui::ViewController& controller)
{
    const ui::Window* window = controller.window();
    const bool isRoot = window && window->rootViewController().get() == &controller;
    return isRoot ? dynamic_cast<QWidget*>(window->parent()) : controller.view();
}

} // namespace

CoveringProgressDialog::CoveringProgressDialog(const std::shared_ptr<ui::ViewController>& controller, QWidget* cover)
    : m_controller(controller)
    , m_cover(cover)
{
    m_cover->setObjectName("progressCover");
}

CoveringProgressDialog::~CoveringProgressDialog()
{
    // If the covered widget was destroyed first, it took its child along and the pointer is
    // already null, which makes this a no-op.
    delete m_cover;
}

std::shared_ptr<ui::ViewController> CoveringProgressDialog::hudedController() const
{
    return m_controller.lock();
}

void CoveringProgressDialog::setHudedController(const std::shared_ptr<ui::ViewController>& controller)
{
    // A cover already on display stays where it is; the new controller counts from the next start.
    m_controller = controller;
}

void CoveringProgressDialog::start()
{
    const auto controller = hudedController();
    if (!controller || !m_cover) {
        return;
    }
    QWidget* covered = widgetOf(*controller);
    const auto fit = [this, covered] { m_cover->setGeometry(covered->rect()); };
    // Reparenting hides a widget in Qt, hence the show call further down.
    m_cover->setParent(covered);
    fit();
    m_resizeWatcher = std::make_unique<ui::ResizeWatcher>(covered, fit);
    m_cover->show();
    internalStartAnimating();
}

void CoveringProgressDialog::stop()
{
    // Goes first, so that no resize of the screen reaches a cover that is being detached.
    m_resizeWatcher.reset();
    if (m_cover) {
        internalStopAnimating();
        // Without a parent, the cover outlives the screen and can be used by a later start.
        m_cover->setParent(nullptr);
    }
}

} // namespace parvelo::tds
