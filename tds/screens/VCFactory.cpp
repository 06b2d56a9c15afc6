/*
 * Turns one challenge response into a container of ready screens. The UI type picks the branch:
 * the native types get one screen per orientation, each filled, given information text where there
 * is some, and styled last. The HTML type gets a single web screen, which is styled first and then
 * given its decoded pages. The first step that fails ends the build with an error, so a caller
 * receives a complete container or none.
 */
#include "tds/screens/VCFactory.h"

#include "tds/errors/SdkError.h"
#include "tds/screens/html/ChallengeWebViewController.h"
#include "tds/screens/native/ChallengeOobNativeViewController.h"
#include "tds/screens/native/InformationText.h"
#include "tds/screens/native/LandscapeChallengeMultiSelectNativeViewController.h"
#include "tds/screens/native/LandscapeChallengeSingleSelectNativeViewController.h"
#include "tds/screens/native/LandscapeChallengeTextNativeViewController.h"

#include <array>
#include <utility>

namespace parvelo::tds {

VCFactory::VCFactory(ChallengeLogos logos, std::shared_ptr<const UiCustomization> uiCustomization,
                     std::shared_ptr<const UiCustomizationConstraints> uiCustomizationConstraints)
    : m_logos(std::move(logos))
    , m_uiCustomization(std::move(uiCustomization))
    , m_uiCustomizationConstraints(std::move(uiCustomizationConstraints))
{
}

Result<ViewControllerContainer> VCFactory::createViewControllerContainer(const CRes& cRes) const
{
    // A missing type and a value without a case both end at the error below the switch. Each case
    // returns, so a new type needs a case of its own here.
    if (const auto type = cRes.uiType()) {
        switch (*type) {
        case UiType::TEXT:
            return createNativeContainer<ChallengeTextNativeViewController, LandscapeChallengeTextNativeViewController>(
                cRes);
        case UiType::SINGLE_SELECT:
            return createNativeContainer<ChallengeSingleSelectNativeViewController,
                                         LandscapeChallengeSingleSelectNativeViewController>(cRes);
        case UiType::MULTI_SELECT:
            return createNativeContainer<ChallengeMultiSelectNativeViewController,
                                         LandscapeChallengeMultiSelectNativeViewController>(cRes);
        // One class serves both orientations here, as Landscape defaults to Portrait; the two
        // objects still differ in their SceneMetrics.
        case UiType::OOB: return createNativeContainer<ChallengeOobNativeViewController>(cRes);
        case UiType::HTML_OTHER: return createHtmlContainer(cRes);
        }
    }
    return invalidAcsResponse("Unknown cRes.acsUiType");
}

template <class Portrait, class Landscape>
Result<ViewControllerContainer> VCFactory::createNativeContainer(const CRes& cRes) const
{
    using enum Orientation;
    // Both orientations are built up front, because ViewControllerContainer::screenFor looks them
    // up with at(), which throws for an orientation that is not in the map.
    const std::array<std::pair<Orientation, std::shared_ptr<ChallengeNativeViewController>>, 2> screens{{
        {PORTRAIT, std::make_shared<Portrait>(SceneMetrics(PORTRAIT, m_uiCustomizationConstraints))},
        {LANDSCAPE, std::make_shared<Landscape>(SceneMetrics(LANDSCAPE, m_uiCustomizationConstraints))},
    }};

    ViewControllerContainer container{.cRes = cRes};
    for (const auto& [orientation, screen] : screens) {
        if (const auto filled = fillNativeController(*screen, cRes); !filled) {
            return std::unexpected(filled.error());
        }
        container.controllersMap[orientation] = screen;
    }
    return container;
}

Result<ViewControllerContainer> VCFactory::createHtmlContainer(const CRes& cRes) const
{
    const auto screen = std::make_shared<ChallengeWebViewController>();
    if (const auto applied = applyCustomization(*screen); !applied) {
        return std::unexpected(applied.error());
    }
    // The lambda runs only for pages that decoded. The screen is stored under PORTRAIT with
    // isHtmlChallenge set, which makes screenFor return it for LANDSCAPE too.
    return mapValue(ChallengePages::decode(cRes), [&](ChallengePages pages) {
        screen->setPages(std::move(pages));
        return ViewControllerContainer{
            .cRes = cRes, .isHtmlChallenge = true, .controllersMap = {{Orientation::PORTRAIT, screen}}};
    });
}

Result<void> VCFactory::fillNativeController(ChallengeNativeViewController& screen, const CRes& cRes) const
{
    screen.fill(cRes, m_logos);
    // A response without information text is no error: the screen is then only filled and styled.
    if (const auto information = informationText(cRes, m_uiCustomization.get())) {
        if (const auto shown = screen.showInformation(*information); !shown) {
            return shown;
        }
    }
    return applyCustomization(screen);
}

Result<void> VCFactory::applyCustomization(ChallengeViewController& screen) const
{
    // A default Result<void> is a success, so a null customization leaves the screen with its own
    // look.
    const auto applied = m_uiCustomization ? screen.applyUiCustomization(*m_uiCustomization) : Result<void>();
    if (!applied) {
        return invalidInput("Failed on apply UI customization to challenge controller: "
                            + applied.error().localizedDescription());
    }
    return {};
}

} // namespace parvelo::tds
