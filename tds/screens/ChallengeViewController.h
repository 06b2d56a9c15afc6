#pragma once

#include "platform/core/Result.h"
#include "platform/ui/screens/ViewController.h"
#include "tds/customization/UiCustomization.h"
#include "tds/screens/ChallengeRootNavigationController.h"
#include "tds/screens/controls/ChallengeToolbar.h"

#include <QSize>
#include <memory>
#include <optional>

namespace parvelo::tds {

/// The base of every challenge screen: the toolbar with its cancel button, and the way to the transaction.
class ChallengeViewController : public ui::ViewController {
public:
    /// Stops at the first unknown font. An override calls its base first.
    [[nodiscard]] virtual Result<void> applyUiCustomization(const UiCustomization& customization);

    /// While held, the screen keeps the layout of the size it had, whatever size it is given: one that is about to give
    /// way to another is not laid out again, at a cost, for a size that it will not be shown in.
    void holdLayout(bool isHeld);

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
    std::optional<QSize> m_heldSize;
};

} // namespace parvelo::tds
