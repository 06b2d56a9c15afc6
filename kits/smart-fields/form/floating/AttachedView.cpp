/*
 * Shows and hides a view right under a form field. Attaching hands the view to FloatingPlacement,
 * which keeps its frame in step with the field, and fades it in; detaching fades it out and ends
 * the placement only when that fade has run to its end.
 */
#include "kits/smart-fields/form/floating/AttachedView.h"

#include "kits/smart-fields/form/contract/FormTiming.h"
#include "kits/smart-fields/form/floating/FloatingPlacement.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/controls/Accessibility.h"

#include <QPointer>
#include <algorithm>
#include <utility>

namespace parvelo::fields {

namespace {

constexpr int sideInset = 16;

// In a container of 400 by 800, a field whose bottom edge is at 300 gives x 16, y 300 and width
// 368; a stretching view is then 500 high. The height is held at zero or more, since a field may
// lie below the container's bottom.
QRect frameUnder(const QWidget& field, const QWidget& view, const QWidget& container, bool stretchesToBottom)
{
    const int top = field.mapTo(&container, QPoint(0, field.height())).y();
    const int width = container.width() - 2 * sideInset;
    const int height = stretchesToBottom ? container.height() - top : view.heightForWidth(width);
    return {sideInset, top, width, std::max(0, height)};
}

} // namespace

void attachView(ui::View& view, QWidget& field, QWidget& container, bool stretchesToBottom,
                std::function<void()> placed)
{
    if (!container.isAncestorOf(&field)) {
        return;
    }
    // Only a newcomer starts out transparent. A view that is still fading out keeps its present
    // alpha and turns back from there without a flicker.
    if (view.parentWidget() != &container) {
        view.setAlpha(0);
    }
    // A list stands over what lies below the field, and a reader finds none of that while it does.
    ui::setCoversForReaders(view, stretchesToBottom);
    FloatingPlacement::place(
        view, container, &field,
        [&view, &container, anchor = QPointer(&field), stretchesToBottom] {
            // The field may be destroyed or moved elsewhere while the view still shows; the view
            // then stays where it last was.
            const bool isAnchored = anchor && container.isAncestorOf(anchor);
            return isAnchored ? frameUnder(*anchor, view, container, stretchesToBottom) : view.geometry();
        },
        std::move(placed));
    ui::animateAlpha(&view, 1, {attachedViewFadeDuration, ui::Curve::easeIn()});
}

void detachView(ui::View& view, std::function<void()> removed)
{
    if (!view.parentWidget()) {
        return;
    }
    ui::animateAlpha(&view, 0, {attachedViewFadeDuration}, [&view, removed = std::move(removed)](bool finished) {
        // An interrupted fade means that the view is wanted again, so it must keep its parent and
        // placement.
        if (!finished) {
            return;
        }
        FloatingPlacement::remove(view);
        if (removed) {
            removed();
        }
    });
}

} // namespace parvelo::fields
