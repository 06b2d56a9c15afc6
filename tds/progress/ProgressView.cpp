#include "tds/progress/ProgressView.h"

#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/drawing/SystemColors.h"
#include "tds/screens/TopViewController.h"

#include <QVBoxLayout>

namespace parvelo::tds {

namespace {

/// From this alpha on, the white veil rather than the screen lies behind the spinner.
constexpr double opaqueVeilAlpha = 0.5;

/// Dark grey stands out on white, but hardly on a dark screen seen through a clear veil.
ui::Color spinnerColor(double alpha)
{
    const ui::Color onWhite = ui::colors::darkGray();
    return alpha >= opaqueVeilAlpha ? onWhite : ui::Color(onWhite.light(), ui::colors::lightGray().light());
}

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
    m_indicator->setColor(spinnerColor(alpha));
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
