/*
 * Releases a pinned field, then scrolls the focused one into sight together with the room it needs
 * below. It may run some time after its creation, so it checks first that the field and the form
 * still exist.
 */
#include "kits/smart-fields/form/scrolling/FocusOperation.h"

#include <algorithm>
#include <utility>

namespace parvelo::fields {

FocusOperation::FocusOperation(SFSmartFormPlainExpandedContextController& expandedContextController,
                               SFSmartFormScrollController& scrollController, SFFieldFocusContext context)
    : m_expandedContextController(expandedContextController)
    , m_scrollController(scrollController)
    , m_context(std::move(context))
{
}

void FocusOperation::execute()
{
    // Comes before the scroll, as leave() may put the old offset back and would undo it. It also
    // runs when the field has gone.
    m_expandedContextController.leave();
    const auto field = m_context.field.lock();
    if (!field || !m_context.form) {
        return;
    }
    // A view 56 high with a focus height of 80 adds 24; a view taller than its focus height adds
    // 0.
    const int extraHeight = std::max(0, field->focusHeight() - field->view()->height());
    m_scrollController.scrollToVisible(*field->view(),
                                       {0, 0, 0, extraHeight + m_context.accessoryItemsAdditionalInset});
}

} // namespace parvelo::fields
