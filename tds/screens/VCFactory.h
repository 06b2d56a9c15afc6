/*
 * Declares a factory that keeps what stays the same over a challenge, the logos and both
 * customizations, and takes the response as an argument of each build. The build methods are
 * const, so one response leaves nothing in the factory for the next.
 */
#pragma once

#include "platform/core/Result.h"
#include "tds/challenge/ChallengeLogos.h"
#include "tds/customization/UiCustomization.h"
#include "tds/customization/UiCustomizationConstraints.h"
#include "tds/messages/CRes.h"
#include "tds/screens/ViewControllerContainer.h"

#include <memory>

namespace parvelo::tds {

class ChallengeNativeViewController;

/// Builds the filled and styled screens for each response of one challenge.
class VCFactory {
public:
    /// Either customization may be null.
    VCFactory(ChallengeLogos logos, std::shared_ptr<const UiCustomization> uiCustomization,
              std::shared_ptr<const UiCustomizationConstraints> uiCustomizationConstraints);

    [[nodiscard]] Result<ViewControllerContainer> createViewControllerContainer(const CRes& cRes) const;

private:
    // Defined in the source file, so it can be instantiated only there. With one argument, both
    // orientations use the same class.
    template <class Portrait, class Landscape = Portrait>
    [[nodiscard]] Result<ViewControllerContainer> createNativeContainer(const CRes& cRes) const;
    [[nodiscard]] Result<ViewControllerContainer> createHtmlContainer(const CRes& cRes) const;
    [[nodiscard]] Result<void> fillNativeController(ChallengeNativeViewController& screen, const CRes& cRes) const;
    [[nodiscard]] Result<void> applyCustomization(ChallengeViewController& screen) const;

    ChallengeLogos m_logos;
    std::shared_ptr<const UiCustomization> m_uiCustomization;
    // Goes only into the SceneMetrics of the native screens; the HTML screen is built without it.
    std::shared_ptr<const UiCustomizationConstraints> m_uiCustomizationConstraints;
};

} // namespace parvelo::tds
