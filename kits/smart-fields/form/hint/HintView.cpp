/*
 * Stacks a normal hint and an error text in one column and shows one of them at a time.
 */
#include "kits/smart-fields/form/hint/HintView.h"

#include "kits/design/layout/Column.h"

#include <QVBoxLayout>
#include <utility>

namespace parvelo::fields {

HintView::HintView(QWidget* normalHintView, std::shared_ptr<IHintViewsFactory> hintFactory)
    : m_normalHintView(normalHintView)
    , m_hintFactory(std::move(hintFactory))
{
    design::makeColumn(this)->addWidget(normalHintView);
}

void HintView::showError(const QString& message)
{
    // Made at the first error and reused for later ones. The layout gives the released view this
    // widget as its parent, which then owns it.
    if (!m_errorHintView) {
        m_errorHintView = m_hintFactory->makeHintTextView({}).release();
        layout()->addWidget(m_errorHintView);
    }
    m_errorHintView->showError(message);
    setState(State::error);
}

void HintView::hideError()
{
    setState(State::normal);
}

void HintView::setState(State state)
{
    m_state = state;
    m_normalHintView->setVisible(state == State::normal);
    if (m_errorHintView) {
        m_errorHintView->setVisible(state == State::error);
    }
}

} // namespace parvelo::fields
