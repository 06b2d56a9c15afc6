#include "ParveloSDK/Workflows/Schedule/ScheduleViewController.h"

#include "ParveloSDK/Services/AntiFraud/AntiFraudClient.h"
#include "ParveloSDK/Theme/Controls/ScreenChrome.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleCTAView.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleDetailsView.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleStyle.h"
#include "kits/design/layout/Column.h"
#include "kits/design/spinners/BDKActivityIndicatorView.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/controls/Accessibility.h"
#include "platform/ui/controls/Label.h"

#include <QBoxLayout>
#include <utility>

namespace parvelo {

namespace {

constexpr double loaderDiameter = 32;
constexpr double loaderLineWidth = 3;
constexpr Seconds loaderFadeDuration{0.3};
constexpr int loaderNoteSpacing = 16;

} // namespace

ScheduleViewController::ScheduleViewController(std::shared_ptr<IScheduleViewOutput> presenter)
    : m_presenter(std::move(presenter))
{
}

void ScheduleViewController::update(const ScheduleViewState& state)
{
    if (const auto* model = std::get_if<ScheduleDetailsViewModel>(&state))
        showSchedule(*model);
    else
        showLoader();
}

void ScheduleViewController::setCTALoading(bool loading)
{
    m_ctaView->setLoading(loading);
    if (loading)
        return;
    m_ctaView->setNote({});
    // Where the screens that the wait led to have gone, the focus they had has gone with them.
    settleFocus();
}

// Before the schedule has been shown, as when the order's record is read as it opens, the spinner in its place says it.
void ScheduleViewController::showEarlierPaymentLook()
{
    m_ctaView->setLoading(true);
    m_ctaView->setNote(L10n::checkingEarlierPayment());
    if (!m_loaderContainerView->isHidden()) {
        m_loaderNote->setText(L10n::checkingEarlierPayment());
        m_loaderNote->show();
    }
}

void ScheduleViewController::viewDidLoad()
{
    applyScreenChrome(*this, [this] { m_presenter->closeTapped(); });
    buildLoader();
    buildSchedule();

    QVBoxLayout* stack = design::makeColumn(view());
    stack->addWidget(m_loaderContainerView);
    stack->addWidget(m_containerView);
    m_containerView->hide();

    AntiFraudClient::current()->configureView(*view());
    m_presenter->viewDidLoad();
}

void ScheduleViewController::buildLoader()
{
    m_loader = new design::BDKActivityIndicatorView({
        .lineColor = ProductPalette::separator,
        .diameter = loaderDiameter,
        .width = loaderLineWidth,
        .lineCap = Qt::RoundCap,
    });
    m_loader->setObjectName("scheduleLoader");

    m_loaderNote = ScheduleStyle::makeBody();
    m_loaderNote->setObjectName("scheduleLoaderNote");
    m_loaderNote->setNumberOfLines(0);
    m_loaderNote->setTextAlignment(ui::TextAlignment::center);
    // Read out as it shows, as the note over the pay button is.
    ui::setAccessibleRole(*m_loaderNote, QAccessible::Notification);
    m_loaderNote->hide();

    m_loaderContainerView = new ui::View;
    QVBoxLayout* column = design::makeColumn(m_loaderContainerView);
    column->setContentsMargins(ScheduleStyle::sideInset, 0, ScheduleStyle::sideInset, 0);
    column->addStretch(1);
    column->addWidget(m_loader, 0, Qt::AlignCenter);
    column->addSpacing(loaderNoteSpacing);
    column->addWidget(m_loaderNote);
    column->addStretch(1);
}

void ScheduleViewController::buildSchedule()
{
    m_paymentDetailsView = new ScheduleDetailsView;
    m_ctaView = new ScheduleCTAView;
    m_ctaView->onPayTap = ifAlive(weak_from_this(), [this] { m_presenter->payButtonTapped(); });
    m_ctaView->onLogoutTap = ifAlive(weak_from_this(), [this] { m_presenter->logoutTapped(); });
    setDefaultControl(m_ctaView->payButton());

    m_containerView = new ui::View;
    QVBoxLayout* column = design::makeColumn(m_containerView);
    column->addWidget(m_paymentDetailsView, 1);
    column->addWidget(m_ctaView);
}

/// The spinner turns for as long as it is on screen.
void ScheduleViewController::showLoader()
{
    m_containerView->hide();
    m_loaderNote->hide();
    m_loaderNote->setText({});
    if (!m_loaderContainerView->isHidden())
        return;
    m_loaderContainerView->show();
    m_loader->hideCircle();
    m_loader->showCircle({loaderFadeDuration});
}

void ScheduleViewController::showSchedule(const ScheduleDetailsViewModel& model)
{
    m_paymentDetailsView->setModel(model);
    m_ctaView->configure(model.cta);
    setCTALoading(false);
    m_loaderContainerView->hide();
    m_loaderNote->hide();
    m_loaderNote->setText({});
    m_containerView->show();
    // The schedule that replaces the spinner is at rest: it starts at its pay button, not at what the focus went to
    // while the schedule was away.
    focusDefaultControl();
}

} // namespace parvelo
