#pragma once

#include "platform/core/Result.h"
#include "platform/ui/screens/ViewController.h"
#include "tds/customization/UiCustomization.h"
#include "tds/screens/ChallengeRootNavigationController.h"
#include "tds/screens/controls/ChallengeToolbar.h"

#include <memory>

namespace parvelo::tds {

/// The base of every challenge screen: the toolbar with its cancel button, and the way to the transaction.
class ChallengeViewController : public ui::ViewController {
public:
    /// Stops at the first unknown font. An override calls its base first.
    [[nodiscard]] virtual Result<void> applyUiCustomization(const UiCustomization& customization);

protected:
    void viewDidLoad() override;

    /// Takes over the widget that fills the screen below the toolbar.
    void setBody(QWidget* body);
    /// Moves the whole screen up by this distance; 0 puts it back.
    void setLift(int distance);

    /// Does nothing outside a `ChallengeRootNavigationController`.
    void submit(ChallengeRootNavigationController::Submission submission);

private:
    [[nodiscard]] std::shared_ptr<ChallengeRootNavigationController> root() const;
    void cancelChallenge();
    void arrange();

    ChallengeToolbar* m_toolBar = nullptr;
    QWidget* m_body = nullptr;
    int m_lift = 0;
};

} // namespace parvelo::tds
