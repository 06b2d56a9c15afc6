/*
 * Dims the surroundings of one view by climbing from it to the root and adding covers at each
 * level. No list of covers is kept: each one remembers its initiator, and uncover() searches the
 * tree for those that match.
 */
#include "kits/smart-fields/form/covering/ContainerCovering.h"

#include "kits/design/views/Uncoverable.h"
#include "kits/smart-fields/form/SmartForm.h"
#include "kits/smart-fields/form/covering/CoverView.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace parvelo::fields {

namespace {

bool isWithinForm(const QWidget* view)
{
    return view && (dynamic_cast<const SmartForm*>(view) || isWithinForm(view->parentWidget()));
}

bool isCoverable(QWidget* view, const CoverOptions& options)
{
    // Checked first, so a view that is in both lists gets covered.
    if (options.coveredViews.contains(view)) {
        return true;
    }
    return !dynamic_cast<design::Uncoverable*>(view) && !dynamic_cast<CoverView*>(view)
           && !options.uncoverableViews.contains(view);
}

QWidgetList siblingsAbove(QWidget& view)
{
    // Qt keeps child widgets in stacking order, lowest first: for children A, view, B, C this
    // yields B and C.
    const QWidgetList siblings = view.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return siblings.mid(siblings.indexOf(&view) + 1);
}

CoverView* addCover(QWidget& parent, const QWidget& initiator, const CoverOptions& options)
{
    auto* cover = new CoverView(parent, initiator, options.color, isWithinForm(&parent) ? nullptr : options.handler,
                                options.uncoverableViews);
    cover->appear(options.animated);
    return cover;
}

/// One cover dims all that lies beneath the view; what lies above it needs a cover each.
void coverAround(QWidget& view, const QWidget& initiator, const CoverOptions& options)
{
    // A new child starts on top of its siblings, so the cover has to be moved below the view.
    addCover(*view.parentWidget(), initiator, options)->stackUnder(&view);
    if (dynamic_cast<ui::ScrollView*>(view.parentWidget())) {
        // Above its content a scroll view has only its indicator, whose clear frame would show once covered.
        return;
    }
    for (QWidget* sibling : siblingsAbove(view)) {
        if (isCoverable(sibling, options)) {
            addCover(*sibling, initiator, options);
        }
    }
}

} // namespace

void cover(QWidget& initiator, QWidget& root, const CoverOptions& options)
{
    // Also ends here when the initiator is the root itself. Past this check, the climb below is
    // sure to meet the root before it runs out of parents.
    if (!root.isAncestorOf(&initiator)) {
        return;
    }
    for (QWidget* view = &initiator; view != &root; view = view->parentWidget()) {
        coverAround(*view, initiator, options);
    }
}

void uncover(const QWidget& initiator, QWidget& root, bool animated)
{
    for (QWidget* view : root.findChildren<QWidget*>()) {
        auto* cover = dynamic_cast<CoverView*>(view);
        // A cover that is already fading out no longer belongs to its initiator and is skipped.
        // Removal uses deleteLater(), so the pointers in this list stay valid throughout the loop.
        if (cover && cover->belongsTo(initiator)) {
            cover->disappear(animated);
        }
    }
}

} // namespace parvelo::fields
