/*
 * Keeps a sheet at the size of its parent and cuts holes for the freed views with a widget mask.
 * The resize watcher and the event filters both lead to updateHoles(), which computes the mask
 * from scratch. A cover deletes itself at the end of disappear().
 */
#include "kits/smart-fields/form/covering/CoverView.h"

#include "kits/smart-fields/form/contract/FormTiming.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/animation/Animation.h"

#include <QEvent>
#include <QRegion>
#include <utility>

namespace parvelo::fields {

CoverView::CoverView(QWidget& parent, const QWidget& initiator, const ui::Color& color, std::function<void()> handler,
                     const QList<QPointer<QWidget>>& freed)
    : View(&parent)
    , m_initiator(&initiator)
    , m_handler(std::move(handler))
    , m_parentWatcher(&parent, [this] {
        setGeometry(parentWidget()->rect());
        updateHoles();
    })
{
    setBackgroundColor(color);
    setUserInteractionEnabled(m_handler != nullptr);
    setGeometry(parent.rect());
    for (const QPointer<QWidget>& view : freed) {
        if (!view || !parent.isAncestorOf(view)) {
            continue;
        }
        m_freed.append(view);
        // The view moves with each of its containers, which may be laid out anew without the view's own geometry
        // changing.
        for (QWidget* each = view; each != &parent; each = each->parentWidget()) {
            each->installEventFilter(this);
        }
    }
    updateHoles();
}

bool CoverView::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: updateHoles(); break;
    default: break;
    }
    // The cover only observes; the watched view still handles the event.
    return false;
}

void CoverView::updateHoles()
{
    if (m_freed.isEmpty()) {
        return;
    }
    QRegion shape(rect());
    for (const QPointer<QWidget>& view : std::as_const(m_freed)) {
        if (view && view->isVisibleTo(parentWidget())) {
            // Maps into the parent, then into the cover. With the cover at (0, 0), a 300 by 40
            // view at (20, 100) cuts x 20 to 319 and y 100 to 139.
            shape -= QRect(view->mapTo(parentWidget(), QPoint()) - pos(), view->size());
        }
    }
    // Nothing was cut, so a mask left from an earlier hole has to go.
    if (shape == QRegion(rect())) {
        clearMask();
    } else {
        setMask(shape);
    }
}

void CoverView::appear(bool animated)
{
    if (animated) {
        setAlpha(0);
        ui::animateAlpha(this, 1, {formTransitionDuration});
    }
    show();
}

void CoverView::disappear(bool animated)
{
    // From here belongsTo() is false, so a further uncover() does not restart the fade.
    m_initiator = nullptr;
    setUserInteractionEnabled(false);
    if (animated) {
        ui::animateAlpha(this, 0, {formTransitionDuration}, [this](bool) { disappear(false); });
    } else {
        hide();
        deleteLater();
    }
}

void CoverView::mousePressEvent(QMouseEvent*)
{
    if (m_handler) {
        // Deferred, so that a handler that takes this cover away does not run inside the cover's
        // own event.
        DispatchQueue::main().async(m_handler);
    }
}

} // namespace parvelo::fields
