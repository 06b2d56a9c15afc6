#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Subscription.h"
#include "tds/challenge/IChallengePresentation.h"
#include "tds/screens/ChallengeRootNavigationController.h"
#include "tds/screens/Orientation.h"
#include "tds/screens/VCFactory.h"
#include "tds/screens/ViewControllerContainer.h"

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
/// and the device turns.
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
    [[nodiscard]] Result<void> updateViewControllerContainer(const CRes& cRes);
    [[nodiscard]] std::shared_ptr<ChallengeViewController> pickScreen();
    void observeRotation();
    void handleRotation();

    ChallengeAppearance m_appearance;
    std::optional<VCFactory> m_vcFactory;
    /// Fixed by the first response.
    std::optional<UiType> m_flowType;
    ViewControllerContainer m_lastContainer;
    std::weak_ptr<ChallengeRootNavigationController> m_root;
    Orientation m_lastPresentedOrientation = Orientation::PORTRAIT;
    /// The last response's other screen lies on top of the one that it was first shown on.
    bool m_allPossibleControllersInStack = false;
    bool m_isAwaitingAnswer = false;
    Subscription m_rotations;
    Subscription m_dismissal;
    Lifetime m_lifetime;
};

} // namespace parvelo::tds
