#pragma once

#include "kits/acquiring/ui/configuration/BrenmarPayButtonStyle.h"
#include "platform/ui/controls/Control.h"

#include <QSize>

namespace parvelo::acquiring {

/// The pay app's logo on a black or white plate. Whoever places it sets `onTap`.
class BrenmarPayButton final : public ui::Control {
public:
    using Style = BrenmarPayButtonStyle;
    using DynamicStyle = BrenmarPayButtonDynamicStyle;

    explicit BrenmarPayButton(const Style& style, QWidget* parent = nullptr);
    /// Follows the light and the dark appearance.
    explicit BrenmarPayButton(const DynamicStyle& dynamicStyle, QWidget* parent = nullptr);

    /// The style that shows in the present appearance.
    [[nodiscard]] const Style& currentStyle() const;
    /// Uses one style in both appearances from now on.
    void apply(const Style& style);

    [[nodiscard]] QSize sizeHint() const override;

private:
    void draw(QPainter& painter) override;
    void stateDidChange() override;
    void updatePlate();

    DynamicStyle m_styles;
};

} // namespace parvelo::acquiring
