/*
 * Builds a scrolling column that starts with just its stretching placeholder, and offers each
 * event to the touch forwarder before handling it.
 */
#include "kits/design/containers/BRMStackViewContainer.h"

#include "kits/design/layout/Column.h"

namespace parvelo::design {

namespace {

constexpr QColor defaultBackground(245, 247, 247);

} // namespace

// The forwarder's test reads the public flag anew each time. At a content offset of -80, a touch
// at 30 gives -50 and lies above the rows; one at 100 gives 20 and does not.
BRMStackViewContainer::BRMStackViewContainer(QWidget* parent)
    : KeyboardAvoidingScrollView(parent)
    , m_stackView(makeColumn(contentView()))
    , m_placeholderView(new ui::View(contentView()))
    , m_forwarder(*this,
                  [this](QPoint point) { return shouldAvoidContentInsetTouches && point.y() + contentOffset() < 0; })
{
    setBackgroundColor(defaultBackground);
    setFillsViewport(true);
    m_stackView->addWidget(m_placeholderView, 1);
}

int BRMStackViewContainer::contentViewsCount() const
{
    // An owner may have taken the placeholder out of the column, and then nothing is subtracted.
    const bool hasPlaceholder = m_stackView->indexOf(m_placeholderView) >= 0;
    return m_stackView->count() - (hasPlaceholder ? 1 : 0);
}

bool BRMStackViewContainer::event(QEvent* event)
{
    return m_forwarder.forward(*event) || KeyboardAvoidingScrollView::event(event);
}

} // namespace parvelo::design
