#include "tds/progress/ProgressView.h"

#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/drawing/SystemColors.h"
#include "tds/screens/TopViewController.h"

#include <QVBoxLayout>

namespace parvelo::tds {

namespace {

QWidget* makeVeil(double alpha)
{
    auto* veil = new ui::View;
    veil->setBackgroundColor(ui::colors::white().withAlpha(alpha));
    veil->setUserInteractionEnabled(alpha > 0);
    return veil;
}

} // namespace

ProgressView::ProgressView(const std::shared_ptr<ui::ViewController>& controller, double alpha)
    : CoveringProgressDialog(controller ? controller : topViewController(), makeVeil(alpha))
    , m_indicator(new ui::ActivityIndicator(ui::ActivityIndicator::Style::large, cover()))
{
    m_indicator->setColor(ui::colors::darkGray());
    auto* layout = new QVBoxLayout(cover());
    layout->addWidget(m_indicator, 0, Qt::AlignCenter);
}

void ProgressView::stop()
{
    CoveringProgressDialog::stop();
    setHudedController(nullptr);
}

void ProgressView::internalStartAnimating()
{
    m_indicator->startAnimating();
}

void ProgressView::internalStopAnimating()
{
    m_indicator->stopAnimating();
}

} // namespace parvelo::tds
