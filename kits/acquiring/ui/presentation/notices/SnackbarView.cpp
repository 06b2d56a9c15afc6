#include "kits/acquiring/ui/presentation/notices/SnackbarView.h"

#include "kits/design/layout/Pinning.h"

namespace parvelo::acquiring {

SnackbarView::SnackbarView(QWidget* parent)
    : View(parent)
    , m_contentView(new View(this))
{
    m_contentView->setClipsToBounds(true);
    design::followSuperviewSize(*m_contentView);
}

} // namespace parvelo::acquiring
