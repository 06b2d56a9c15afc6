#pragma once

#include "ParveloSDK/Navigation/ISaysWhatItWaitsFor.h"
#include "ParveloSDK/Workflows/Form/FormViewController.h"
#include "ParveloSDK/Workflows/Scoring/IScoringPresenter.h"
#include "ParveloSDK/Workflows/Scoring/IScoringViewController.h"
#include "ParveloSDK/Workflows/Scoring/ScoringFields.h"
#include "platform/core/dispatch/Timer.h"

#include <QBoxLayout>
#include <memory>

namespace parvelo {

namespace ui {
class ScrollView;
}
class ScoringInProgressView;
class ScoringTOSView;

/// The form in which the customer confirms or completes the personal data, over the done button and the terms.
class ScoringViewController final : public FormViewController,
                                    public IScoringViewController,
                                    public ISaysWhatItWaitsFor {
public:
    ScoringViewController(std::shared_ptr<IScoringPresenter> presenter, const fields::SuggestionsSession& suggestions);

    void setDoneButtonState(CTAButtonView::State state) override;
    void setInProgress(bool isInProgress) override;
    void update(const ScoringFormUpdate& update) override;
    /// Over the accepted form, left on show, with the spinner that covers it while the data is scored.
    void sayWhatItWaitsFor(const QString& words) override;

private:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void smartFormModuleWillBecomeActive(fields::ISmartFieldModule& module, fields::SmartForm& form) override;
    void smartFormModuleDidBecomeInactive(fields::ISmartFieldModule& module, fields::SmartForm& form) override;

    void addForm();
    void addBottomPanel();
    void addInProgressView();
    void layOutBottomPanel();
    void setCloseEnabled(bool isEnabled);
    void showInProgressView();
    void hideInProgressView();
    void updateTermsPlacement();
    void doneButtonTapped();

    std::shared_ptr<IScoringPresenter> m_presenter;
    ScoringFields m_fields;
    ui::ScrollView* m_scrollView = nullptr;
    fields::SmartForm* m_form = nullptr;
    ui::View* m_bottomContentView = nullptr;
    CTAButtonView* m_doneButton = nullptr;
    ScoringTOSView* m_tosView = nullptr;
    /// Leaves room at the right for the floating next button while a field is edited.
    QBoxLayout* m_termsRow = nullptr;
    ScoringInProgressView* m_inProgressView = nullptr;
    Timer m_closeLockTimer;
    /// The panel's share of the scroll view's bottom inset; the form adds a share of its own during editing.
    int m_panelInset = 0;
    /// The stack whose back swipe is off while this screen shows.
    std::weak_ptr<ui::NavigationController> m_stack;
};

} // namespace parvelo
