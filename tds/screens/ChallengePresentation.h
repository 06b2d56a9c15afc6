#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Subscription.h"
#include "platform/ui/screens/ScreenPreparation.h"
#include "tds/challenge/IChallengePresentation.h"
#include "tds/screens/ChallengeRootNavigationController.h"
#include "tds/screens/Orientation.h"
#include "tds/screens/VCFactory.h"
#include "tds/screens/ViewControllerContainer.h"

#include <QSize>
#include <functional>
#include <memory>
#include <optional>

namespace parvelo::tds {

/// The host's say in how the screens look; any of it may be null.
struct ChallengeAppearance {
    std::shared_ptr<UiCustomization> uiCustomization{};
    std::shared_ptr<UiCustomizationConstraints> uiCustomizationConstraints{};
    std::shared_ptr<SpinnerProducerProtocol> spinnerProducer{};
};

/// Puts the screens of one challenge over whatever the host shows, and keeps the right one on top as responses arrive
/// and the device turns. Each native screen is laid out out of sight before it is shown, over as many turns of the main
/// loop as its texts take; meanwhile what was shown before stays: the host's progress view, or the last screen under
/// its spinner, or the screen of the other orientation. While a screen is being prepared the presentation holds the
/// transaction, as the shown screens do; the end of the challenge drops it with the preparation.
class ChallengePresentation final : public IChallengePresentation {
public:
    explicit ChallengePresentation(ChallengeAppearance appearance);

    [[nodiscard]] Result<void> presentChallengeRoot(const CRes& cRes, const ChallengeLogos& logos,
                                                    std::shared_ptr<ICardholderActions> transaction) override;
    [[nodiscard]] Result<void> showNextChallengeScreen(const CRes& cRes) override;
    void setAwaitingAnswer(bool isAwaiting) override { m_isAwaitingAnswer = isAwaiting; }
    void dismiss() override;
    [[nodiscard]] std::shared_ptr<ProgressDialog> makeProgressView() override;

private:
    using Show = std::function<void(const std::shared_ptr<ChallengeViewController>& screen, Orientation shownIn)>;

    [[nodiscard]] Result<void> updateViewControllerContainer(const CRes& cRes);
    /// Lays out the last response's screen for this orientation, and then shows it so. A turn's screen takes the place
    /// of the other orientation's.
    void prepare(Orientation orientation, Show show, bool isTurn = false);
    void showPrepared();
    /// The size and appearance that a screen is shown in.
    [[nodiscard]] QSize screenSize() const;
    [[nodiscard]] ui::Appearance screenAppearance() const;
    void observeRotation();
    /// Keeps the shown screen's layout through a turn, until it is known whether another takes its place.
    void holdShownLayout();
    void releaseHeldLayout();
    void handleRotation();
    void followRotation();
    void turnTo(Orientation orientation);

    ChallengeAppearance m_appearance;
    std::optional<VCFactory> m_vcFactory;
    /// Fixed by the first response.
    std::optional<UiType> m_flowType;
    ViewControllerContainer m_lastContainer;
    std::weak_ptr<ChallengeRootNavigationController> m_root;
    /// Where the screens will be presented from, until they are.
    std::weak_ptr<ui::ViewController> m_presenter;
    std::unique_ptr<ui::ScreenPreparation> m_preparation;
    Orientation m_preparedOrientation = Orientation::PORTRAIT;
    Show m_showPrepared;
    std::weak_ptr<ChallengeViewController> m_heldScreen;
    /// A turn back makes the screen being prepared for a turn needless.
    bool m_isPreparingTurn = false;
    Orientation m_lastPresentedOrientation = Orientation::PORTRAIT;
    /// The last response's other screen lies on top of the one that it was first shown on.
    bool m_allPossibleControllersInStack = false;
    bool m_isAwaitingAnswer = false;
    Subscription m_rotations;
    Subscription m_dismissal;
    Lifetime m_lifetime;
};

} // namespace parvelo::tds
