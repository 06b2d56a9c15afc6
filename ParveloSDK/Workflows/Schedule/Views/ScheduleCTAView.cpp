#include "ParveloSDK/Workflows/Schedule/Views/ScheduleCTAView.h"

#include "ParveloSDK/Model/AmountFormatter.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleStyle.h"
#include "platform/core/Callback.h"
#include "platform/ui/controls/Accessibility.h"
#include "platform/ui/drawing/Font.h"

#include <QBoxLayout>

namespace parvelo {

namespace {

constexpr int buttonSpacing = 26;
constexpr int bottomInset = 18;
constexpr int logoutFontSize = 15;
constexpr int logoutHeight = 30;
constexpr int noteSpacing = 12;

QString logoutTitle(const QString& firstName)
{
    return firstName.isEmpty() ? L10n::logoutWithoutName() : L10n::logout(firstName);
}

QString payTitle(const std::optional<Decimal>& amount)
{
    return amount ? L10n::payNow(AmountFormatter().string(*amount)) : L10n::payNowWithoutAmount();
}

} // namespace

ScheduleCTAView::ScheduleCTAView(QWidget* parent)
    : View(parent)
    , m_noteLabel(ScheduleStyle::makeBody())
    , m_payButton(new CTAButtonView)
    , m_logoutButton(new ui::Button)
{
    m_payButton->setObjectName("schedulePay");
    m_payButton->setPausesInputOnShow(true);
    m_payButton->setFixedHeight(CTAButtonView::standardHeight);
    m_payButton->onTap = [this] { callIfSet(onPayTap); };

    m_logoutButton->setObjectName("scheduleLogout");
    m_logoutButton->setFont(ui::systemFont(logoutFontSize));
    m_logoutButton->setFixedHeight(logoutHeight);
    m_logoutButton->onTap = [this] { callIfSet(onLogoutTap); };

    m_noteLabel->setObjectName("scheduleNote");
    m_noteLabel->setNumberOfLines(0);
    m_noteLabel->setTextAlignment(ui::TextAlignment::center);
    // Read out as it shows, though the focus stays where it is: readers speak a notification that comes into view,
    // while an alert is read only once it takes the focus, as a dialog does.
    ui::setAccessibleRole(*m_noteLabel, QAccessible::Notification);
    m_noteLabel->hide();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(ScheduleStyle::sideInset, 0, ScheduleStyle::sideInset, bottomInset);
    column->setSpacing(buttonSpacing);
    // The note's spacing goes with it while it is hidden.
    auto* noteAndButton = new QVBoxLayout;
    noteAndButton->setSpacing(noteSpacing);
    noteAndButton->addWidget(m_noteLabel);
    noteAndButton->addWidget(m_payButton);
    column->addLayout(noteAndButton);
    column->addWidget(m_logoutButton);
}

void ScheduleCTAView::configure(const ScheduleCTAViewModel& model)
{
    const auto* customer = std::get_if<ScheduleCTAViewModel::AuthorizedData>(&model.state);
    const auto* withTheBank = std::get_if<ScheduleCTAViewModel::WithTheBank>(&model.state);
    const bool isPaid = std::holds_alternative<ScheduleCTAViewModel::Paid>(model.state);
    m_payButton->setTitle(isPaid        ? L10n::returnToPartner()
                          : withTheBank ? L10n::checkPayment()
                          : customer    ? payTitle(customer->amount)
                                        : L10n::commonContinue());
    const std::optional<QString> logoutName = customer      ? std::optional(customer->firstName)
                                              : withTheBank ? withTheBank->firstName
                                                            : std::nullopt;
    m_logoutButton->setVisible(logoutName.has_value());
    if (logoutName)
        m_logoutButton->setTitle(logoutTitle(*logoutName));
    if (const auto tint = ScheduleStyle::tint(model.tintColor))
        m_payButton->setBackgroundColor(*tint);
}

void ScheduleCTAView::setLoading(bool loading)
{
    // The logout goes first, so that the focus the spinning button hands on does not pass it by.
    if (loading)
        m_logoutButton->setEnabled(false);
    m_payButton->setState(loading ? CTAButtonView::State::loading : CTAButtonView::State::normal);
    m_logoutButton->setEnabled(!loading);
}

void ScheduleCTAView::setNote(const QString& note)
{
    // Each change is told to assistive tools, and the button rests far more often than it waits: the same text again
    // would only be noise to them. Showing the note tells them of it as well.
    if (note == m_noteLabel->text())
        return;
    m_noteLabel->setText(note);
    m_payButton->setAccessibleDescription(note);
    m_noteLabel->setVisible(!note.isEmpty());
}

} // namespace parvelo
