#pragma once

#include "tds/customization/UiCustomizationConstraints.h"
#include "tds/screens/Orientation.h"

#include <memory>
#include <optional>

namespace parvelo::tds {

/// The spacings and sizes of a native screen in one orientation: the host's where it gave any, else the screen's own.
class SceneMetrics {
public:
    /// The host's constraints may be null.
    SceneMetrics(Orientation orientation, std::shared_ptr<const UiCustomizationConstraints> customConstraints);

    [[nodiscard]] bool isLandscape() const { return m_orientation == Orientation::LANDSCAPE; }
    [[nodiscard]] bool hasCustomConstraints() const { return m_customConstraints != nullptr; }

    [[nodiscard]] int leading(UiObject element) const;
    [[nodiscard]] int trailing(UiObject element) const;
    /// The space above an element that has no other above it, and likewise below.
    [[nodiscard]] int top(UiObject element) const;
    [[nodiscard]] int bottom(UiObject element) const;
    /// None where the content, or the room between the margins, decides.
    [[nodiscard]] std::optional<int> height(UiObject element) const;
    [[nodiscard]] std::optional<int> width(UiObject element) const;
    /// The toggles' own heights are the least they take, so that a long title wraps instead of shrinking out of
    /// reading; a height of the host's is kept exactly.
    [[nodiscard]] bool isLeastHeight(UiObject element) const;

    /// Two neighbours share one spacing. Where the host set it from both sides the lower one wins, except that the
    /// information text always does.
    [[nodiscard]] int spacing(UiObject above, UiObject below) const;
    [[nodiscard]] int spacingAfterWarning() const;

private:
    using Field = std::optional<double> UiConstraints::*;

    [[nodiscard]] std::optional<int> custom(UiObject element, Field field) const;
    [[nodiscard]] std::optional<int> value(UiObject element, Field field) const;
    [[nodiscard]] int sideMargin() const;

    Orientation m_orientation;
    std::shared_ptr<const UiCustomizationConstraints> m_customConstraints;
};

} // namespace parvelo::tds
