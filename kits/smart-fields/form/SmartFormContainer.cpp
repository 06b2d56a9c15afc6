/*
 * Stacks a header, the form and a footer in one scrolling column. The form enters first, and the
 * others are placed around it by index when they are set.
 */
#include "kits/smart-fields/form/SmartFormContainer.h"

#include "kits/design/layout/Column.h"
#include "kits/design/layout/Pinning.h"
#include "kits/smart-fields/form/scrolling/ScrollStrategy.h"

#include <memory>

namespace parvelo::fields {

namespace {

constexpr int stackTop = 0;
// QBoxLayout takes a negative index as the end, so the footer lands after the form with or without
// a header.
constexpr int stackBottom = -1;

} // namespace

SmartFormContainer::SmartFormContainer(SmartForm* form, QWidget* parent)
    : View(parent)
    , m_form(form)
    , m_scrollView(new ui::ScrollView(this))
    , m_stackView(design::makeColumn(m_scrollView->contentView()))
{
    design::pinToSuperview(*m_scrollView);
    m_stackView->addWidget(form);
    form->setScrollStrategy(std::make_shared<ScrollStrategy>(m_scrollView));
}

void SmartFormContainer::setHeaderView(QWidget* view)
{
    replace(m_headerView, view, stackTop);
}

void SmartFormContainer::setFooterView(QWidget* view)
{
    replace(m_footerView, view, stackBottom);
}

void SmartFormContainer::replace(QPointer<QWidget>& slot, QWidget* view, int stackIndex)
{
    // Setting the same view again must stop here, or it would be deleted and then inserted.
    if (slot == view) {
        return;
    }
    if (slot) {
        // deleteLater waits for the event loop, so the old view is hidden at once.
        slot->hide();
        slot->deleteLater();
    }
    slot = view;
    if (view) {
        m_stackView->insertWidget(stackIndex, view);
    }
}

} // namespace parvelo::fields
