#include "ParveloSDK/Workflows/Scoring/ScoringViewController.h"

#include "ParveloSDK/Theme/Controls/ScreenChrome.h"
#include "ParveloSDK/Theme/Controls/ScreenTitle.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Workflows/Scoring/ScoringInProgressView.h"
#include "ParveloSDK/Workflows/Scoring/ScoringTOSView.h"
#include "kits/design/layout/Column.h"
#include "kits/design/layout/Pinning.h"
#include "kits/smart-fields/form/floating/FloatingNextButton.h"
#include "kits/smart-fields/form/scrolling/ScrollStrategy.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/text/Responder.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace parvelo {

namespace {

constexpr int titleToForm = 32;
constexpr int belowForm = 12;
constexpr int aboveDoneButton = 12;
constexpr Seconds fadeInDuration{0.25};
constexpr Seconds fadeOutDuration{0.15};

/// The verdict is polled for without a limit, also while the network is down, so the wait needs a way out.
constexpr std::chrono::minutes longestLockedWait{1};

} // namespace

ScoringViewController::ScoringViewController(std::shared_ptr<IScoringPresenter> presenter,
                                             const fields::SuggestionsSession& suggestions)
    : m_presenter(std::move(presenter))
    , m_fields(suggestions)
{
}

void ScoringViewController::setDoneButtonState(CTAButtonView::State state)
{
    m_doneButton->setState(state);
}

void ScoringViewController::setInProgress(bool isInProgress)
{
    navigationItem().setHidesBackButton(isInProgress);
    setCloseEnabled(!isInProgress);
    setModalInPresentation(isInProgress);
    // The overlay stops clicks, but the keyboard would still reach what lies under it.
    m_scrollView->setUserInteractionEnabled(!isInProgress);
    m_bottomContentView->setUserInteractionEnabled(!isInProgress);
    if (isInProgress) {
        showInProgressView();
    } else {
        hideInProgressView();
    }
}

void ScoringViewController::sayWhatItWaitsFor(const QString& words)
{
    loadViewIfNeeded();
    m_inProgressView->setCaption(words);
    if (m_inProgressView->alpha() < 1) {
        showInProgressView();
    }
}

void ScoringViewController::update(const ScoringFormUpdate& update)
{
    m_fields.update(update);
}

void ScoringViewController::viewDidLoad()
{
    applyScreenChrome(*this, [this] { m_presenter->closeTapped(); });
    addForm();
    addBottomPanel();
    addInProgressView();
    m_presenter->viewDidLoad();
}

void ScoringViewController::viewDidLayoutSubviews()
{
    layOutBottomPanel();
}

void ScoringViewController::layOutBottomPanel()
{
    const int panelHeight = m_bottomContentView->heightForWidth(view()->width());
    m_bottomContentView->setGeometry(0, view()->height() - panelHeight, view()->width(), panelHeight);

    const int change = panelHeight - std::exchange(m_panelInset, panelHeight);
    m_scrollView->setContentInset(m_scrollView->contentInset() + QMargins(0, 0, 0, change));
}

void ScoringViewController::viewDidAppear(bool animated)
{
    FormViewController::viewDidAppear(animated);
    m_stack = navigationController();
    if (const auto stack = m_stack.lock()) {
        stack->setInteractivePopEnabled(false);
    }
}

void ScoringViewController::viewWillDisappear(bool /*animated*/)
{
    m_presenter->formWillDisappear(m_fields.typed());
}

void ScoringViewController::viewDidDisappear(bool /*animated*/)
{
    if (const auto stack = m_stack.lock()) {
        stack->setInteractivePopEnabled(true);
    }
}

void ScoringViewController::smartFormModuleWillBecomeActive(fields::ISmartFieldModule& /*module*/,
                                                            fields::SmartForm& /*form*/)
{
    updateTermsPlacement();
}

void ScoringViewController::smartFormModuleDidBecomeInactive(fields::ISmartFieldModule& module,
                                                             fields::SmartForm& /*form*/)
{
    m_fields.trim(module);
    updateTermsPlacement();
}

void ScoringViewController::addForm()
{
    m_scrollView = new ui::ScrollView(view());
    design::followSuperviewSize(*m_scrollView);

    auto* form = makeForm(m_fields.modules());
    form->setScrollStrategy(std::make_shared<fields::ScrollStrategy>(m_scrollView));
    m_form = form;

    auto* column = design::makeColumn(m_scrollView->contentView(), {margin, margin, margin, belowForm});
    column->addWidget(makeScreenTitle(L10n::customerDataTitle()));
    column->addSpacing(titleToForm);
    column->addWidget(form);
}

void ScoringViewController::addBottomPanel()
{
    m_bottomContentView = new ui::View(view());
    m_bottomContentView->setBackgroundColor(ProductPalette::background);

    m_doneButton = new CTAButtonView;
    m_doneButton->setObjectName("scoringDone");
    m_doneButton->setTitle(L10n::commonDone());
    m_doneButton->setFixedHeight(CTAButtonView::standardHeight);
    m_doneButton->onTap = ifAlive(weak_from_this(), [this] { doneButtonTapped(); });
    setDefaultControl(m_doneButton);
    auto* buttonRow = design::makeColumn(nullptr, {margin, aboveDoneButton, margin, 0});
    buttonRow->addWidget(m_doneButton);

    m_tosView = new ScoringTOSView;
    m_tosView->setObjectName("scoringTerms");
    m_tosView->onTap = ifAlive(weak_from_this(), [this] { m_presenter->contractTapped(); });

    m_termsRow = new QHBoxLayout;
    m_termsRow->addWidget(m_tosView);
    auto* column = design::makeColumn(m_bottomContentView);
    column->addLayout(buttonRow);
    column->addLayout(m_termsRow);
}

void ScoringViewController::addInProgressView()
{
    m_inProgressView = new ScoringInProgressView(view());
    m_inProgressView->setAlpha(0);
    design::followSuperviewSize(*m_inProgressView);
}

void ScoringViewController::setCloseEnabled(bool isEnabled)
{
    navigationItem().rightBarButtonItem()->setEnabled(isEnabled);
    if (isEnabled) {
        m_closeLockTimer.stop();
    } else {
        m_closeLockTimer.startOnce(longestLockedWait, [this] { setCloseEnabled(true); });
    }
}

void ScoringViewController::showInProgressView()
{
    ui::animateAlpha(m_inProgressView, 1, {fadeInDuration},
                     [spinner = m_inProgressView->parveloSpinner()](bool finished) {
                         if (finished) {
                             spinner->startAnimating();
                         }
                     });
}

void ScoringViewController::hideInProgressView()
{
    m_inProgressView->parveloSpinner()->stopAnimating();
    ui::animateAlpha(m_inProgressView, 0, {fadeOutDuration});
}

/// Without an on-screen keyboard the form's next button floats in the bottom right corner, over the end of the terms.
/// They stay in sight during editing, since Return in the last field sends the form: they make room for the button.
void ScoringViewController::updateTermsPlacement()
{
    // The focus may be on its way from one field to another.
    DispatchQueue::main().async(ifAlive(weak_from_this(), [this] {
        const bool isEditing = std::ranges::any_of(m_fields.modules(), &fields::ISmartFieldModule::isActive);
        const int buttonRoom = m_form->nextButton().sizeHint().width() + fields::FloatingNextButton::margin;
        m_termsRow->setContentsMargins(0, 0, isEditing ? buttonRoom : 0, 0);
        m_tosView->setAlignedLeft(isEditing);
        layOutBottomPanel();
    }));
}

void ScoringViewController::doneButtonTapped()
{
    ui::endEditing(view());
    if (const auto form = m_fields.validatedForm()) {
        m_presenter->doneTapped(*form);
    }
}

} // namespace parvelo
