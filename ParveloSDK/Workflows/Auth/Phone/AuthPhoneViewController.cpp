/*
 * Builds the phone screen and passes a validated number to the presenter. Once the view has
 * loaded, the presenter is told first and then asked for a number to prefill. A tap on the button
 * runs the form's validation, strips the mask and hands over the bare number; the presenter drives
 * the button's state in return.
 */
#include "ParveloSDK/Workflows/Auth/Phone/AuthPhoneViewController.h"

#include "ParveloSDK/Services/AntiFraud/AntiFraudClient.h"
#include "ParveloSDK/Theme/Controls/ScreenChrome.h"
#include "ParveloSDK/Theme/Controls/ScreenTitle.h"
#include "ParveloSDK/Theme/L10n.h"
#include "kits/design/layout/Column.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"

#include <QVBoxLayout>
#include <utility>

namespace parvelo {

namespace {

constexpr int titleToForm = 22;
constexpr int formToButton = 32;

// Takes the number by value and edits that copy: "+7 (900) 000-00-00" becomes "+79000000000". The
// plus sign stays.
QString withoutMask(QString number)
{
    for (const QChar literal : QStringView(u"-() ")) {
        number.remove(literal);
    }
    return number;
}

} // namespace

AuthPhoneViewController::AuthPhoneViewController(std::shared_ptr<IAuthPhonePresenter> presenter)
    : m_presenter(std::move(presenter))
{
}

void AuthPhoneViewController::setContinueButtonState(CTAButtonView::State state)
{
    // The button exists only after buildView, so this must not be called before the view has
    // loaded.
    m_continueButtonView->setState(state);
}

void AuthPhoneViewController::viewDidLoad()
{
    applyScreenChrome(*this, [this] { callIfSet(onCloseTap); });
    // The steps below need the field and the button that this creates.
    buildView();
    AntiFraudClient::current()->configureView(*view());

    m_presenter->viewDidLoad();
    if (const auto number = m_presenter->savedPhoneNumber()) {
        m_phoneFieldModule->setValue(*number);
    }
}

void AuthPhoneViewController::buildView()
{
    m_phoneFieldModule = makeTextFieldFactory()->makePhoneField(L10n::authPhoneFieldTitle());
    m_smartForm = makeForm({m_phoneFieldModule});

    m_continueButtonView = new CTAButtonView;
    m_continueButtonView->setTitle(L10n::commonContinue());
    m_continueButtonView->setFixedHeight(CTAButtonView::standardHeight);
    m_continueButtonView->onTap = ifAlive(weak_from_this(), [this] { continueButtonTapped(); });
    setDefaultControl(m_continueButtonView);

    auto* column = design::makeColumn(view(), {margin, margin, margin, 0});
    column->addWidget(makeScreenTitle(L10n::authTitle()));
    column->addSpacing(titleToForm);
    column->addWidget(m_smartForm);
    column->addSpacing(formToButton);
    column->addWidget(m_continueButtonView);
    // Takes up the spare height, which keeps the title, field and button at the top.
    column->addStretch(1);
}

void AuthPhoneViewController::continueButtonTapped()
{
    if (!m_smartForm->validate()) {
        return;
    }
    if (const auto number = m_phoneFieldModule->getValue<QString>()) {
        // The presenter compares numbers as plain strings, so a mask left in would make the
        // signed-in number look like a different one.
        m_presenter->continueTapped(withoutMask(*number));
    }
}

} // namespace parvelo
