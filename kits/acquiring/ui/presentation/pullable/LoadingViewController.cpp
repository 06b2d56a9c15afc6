#include "kits/acquiring/ui/presentation/pullable/LoadingViewController.h"

#include "kits/acquiring/ui/controls/KorvoColors.h"
#include "platform/core/Callback.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr int fixedContentHeight = 100;
constexpr int statusFontSize = 13;
constexpr int statusGap = 12;
constexpr QMargins contentMargins(16, 0, 16, 0);

} // namespace

ui::Label* LoadingViewController::statusLabel()
{
    loadViewIfNeeded();
    return m_statusLabel;
}

int LoadingViewController::contentHeight()
{
    return fixedContentHeight;
}

void LoadingViewController::viewDidLoad()
{
    view()->setBackgroundColor(korvo_colors::background());

    auto* activityIndicator = new ui::ActivityIndicator(ui::ActivityIndicator::Style::medium, view());
    activityIndicator->setColor({ui::colors::systemGray().light(), Qt::white});
    activityIndicator->startAnimating();

    m_statusLabel = new ui::Label;
    m_statusLabel->setFont(ui::systemFont(statusFontSize, ui::FontWeight::bold));
    m_statusLabel->setTextColor(korvo_colors::secondaryText());
    m_statusLabel->setTextAlignment(ui::TextAlignment::center);

    auto* column = new QVBoxLayout(view());
    column->setContentsMargins(contentMargins);
    column->setSpacing(statusGap);
    column->addWidget(activityIndicator, 0, Qt::AlignHCenter);
    column->addWidget(m_statusLabel);
    column->addStretch();
}

void LoadingViewController::viewDidLayoutSubviews()
{
    callIfSet(pullableContainerContentHeightDidChange, *this);
}

} // namespace parvelo::acquiring
