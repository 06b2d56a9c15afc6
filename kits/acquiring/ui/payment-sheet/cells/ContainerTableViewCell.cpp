/*
 * Holds one widget in a column and swaps it for another on request.
 */
#include "kits/acquiring/ui/payment-sheet/cells/ContainerTableViewCell.h"

#include <QVBoxLayout>

namespace parvelo::acquiring {

ContainerTableViewCell::ContainerTableViewCell(QWidget* content, const QMargins& insets, QWidget* parent)
    : View(parent)
{
    setLayout(new QVBoxLayout);
    setContent(content, insets);
}

void ContainerTableViewCell::setContent(QWidget* content, const QMargins& insets)
{
    layout()->setContentsMargins(insets);
    // Only the insets change here. Going on would hide and delete the very view that is to stay.
    if (content == m_cellContentView) {
        return;
    }
    if (m_cellContentView) {
        // Deletion waits for the event loop, so the old view is hidden first to leave the layout
        // at once.
        m_cellContentView->hide();
        m_cellContentView->deleteLater();
    }
    m_cellContentView = content;
    layout()->addWidget(content);
}

} // namespace parvelo::acquiring
