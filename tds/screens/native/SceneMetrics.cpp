/*
 * Answers questions about margins, sizes and gaps by asking the host's constraints first and
 * falling back to a default. For top, bottom, height and width, value() takes the default from one
 * of two tables, picked by orientation; leading and trailing fall back to the side margin instead.
 * The spacing methods ask custom() directly, because they must know whether the host set a value
 * and not only which one applies.
 */
#include "tds/screens/native/SceneMetrics.h"

#include <QtGlobal>
#include <utility>

namespace parvelo::tds {

namespace {

constexpr int portraitSideMargin = 20;
constexpr int landscapeSideMargin = 120;
constexpr int warningWidth = 45;
constexpr int warningHeight = 32;

UiConstraints portraitConstraints(UiObject element)
{
    using enum UiObject;
    switch (element) {
    case bankLogo:
    case psLogo: return {.top = 20, .height = 40};
    case challengeInfoHeader: return {.top = 28};
    case challengeInfoLabel: return {.top = 12};
    case warningImage: return {.height = warningHeight, .width = warningWidth};
    case otp: return {.top = 8, .height = 52};
    case tableView: return {.top = 6};
    case submitButton:
    case nextButton: return {.top = 20, .height = 52};
    case continueButton: return {.top = 8, .height = 52};
    case resendButton: return {.top = 8, .height = 48};
    case whyInfoButton: return {.top = 20, .height = 44};
    case extInfoButton: return {.height = 44};
    default: return {};
    }
}

// The information label has no entry here, unlike in portrait, so its own top spacing is 0.
UiConstraints landscapeConstraints(UiObject element)
{
    using enum UiObject;
    switch (element) {
    case bankLogo:
    case psLogo: return {.top = 10, .height = 28};
    case challengeInfoHeader: return {.top = 8};
    case warningImage: return {.height = warningHeight, .width = warningWidth};
    case otp: return {.top = 4, .height = 42};
    case tableView: return {.top = 4};
    case submitButton:
    case nextButton: return {.top = 10, .height = 42};
    case continueButton: return {.top = 4, .height = 42};
    case resendButton: return {.top = 6, .height = 36};
    case whyInfoButton: return {.top = 8, .height = 36};
    case extInfoButton: return {.height = 36};
    default: return {};
    }
}

std::optional<int> rounded(std::optional<double> length)
{
    // An empty length stays empty, which keeps "not set" apart from a set 0.
    return length ? std::optional(qRound(*length)) : std::nullopt;
}

} // namespace

SceneMetrics::SceneMetrics(Orientation orientation, std::shared_ptr<const UiCustomizationConstraints> customConstraints)
    : m_orientation(orientation)
    , m_customConstraints(std::move(customConstraints))
{
}

int SceneMetrics::leading(UiObject element) const
{
    return custom(element, &UiConstraints::leading).value_or(sideMargin());
}

int SceneMetrics::trailing(UiObject element) const
{
    return custom(element, &UiConstraints::trailing).value_or(sideMargin());
}

int SceneMetrics::top(UiObject element) const
{
    return value(element, &UiConstraints::top).value_or(0);
}

int SceneMetrics::bottom(UiObject element) const
{
    return value(element, &UiConstraints::bottom).value_or(0);
}

std::optional<int> SceneMetrics::height(UiObject element) const
{
    return value(element, &UiConstraints::height);
}

std::optional<int> SceneMetrics::width(UiObject element) const
{
    return value(element, &UiConstraints::width);
}

bool SceneMetrics::isLeastHeight(UiObject element) const
{
    const bool isToggle = element == UiObject::whyInfoButton || element == UiObject::extInfoButton;
    // In portrait a toggle's own 44 may grow with its title, while a 44 from the host may not.
    return isToggle && !custom(element, &UiConstraints::height);
}

int SceneMetrics::spacing(UiObject above, UiObject below) const
{
    const auto fromAbove = custom(above, &UiConstraints::bottom);
    // Say the host gives the upper element a bottom of 10. Above a submit button without a custom
    // top the gap is 10; with a custom top of 16 it is 16, unless the upper one is the information
    // text, which brings it back to 10.
    const bool upperDecides = above == UiObject::challengeInfoText || !custom(below, &UiConstraints::top);
    return fromAbove && upperDecides ? *fromAbove : top(below);
}

int SceneMetrics::spacingAfterWarning() const
{
    const int fromWarning = custom(UiObject::warningImage, &UiConstraints::trailing).value_or(0);
    // The text's leading beats the image's trailing, and with neither set the two touch.
    return custom(UiObject::challengeInfoText, &UiConstraints::leading).value_or(fromWarning);
}

std::optional<int> SceneMetrics::custom(UiObject element, Field field) const
{
    return m_customConstraints ? rounded(m_customConstraints->getConstraints(element).*field) : std::nullopt;
}

std::optional<int> SceneMetrics::value(UiObject element, Field field) const
{
    // A host's 0 counts as set and beats the table, since the optional is tested and not the
    // number.
    if (const auto length = custom(element, field)) {
        return length;
    }
    const UiConstraints own = isLandscape() ? landscapeConstraints(element) : portraitConstraints(element);
    return rounded(own.*field);
}

int SceneMetrics::sideMargin() const
{
    // A landscape width of 800 leaves 800 - 2 * 120 = 560 between the default margins.
    return isLandscape() ? landscapeSideMargin : portraitSideMargin;
}

} // namespace parvelo::tds
