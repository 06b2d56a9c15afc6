#pragma once

#include "platform/ui/drawing/Appearance.h"

#include <QColor>

namespace parvelo::ui {

/// A colour for the light and the dark appearance. A plain `QColor` converts to one that is the same in both.
class Color {
public:
    /// The clear colour.
    Color() = default;
    Color(const QColor& color);
    Color(Qt::GlobalColor color);
    Color(const QColor& light, const QColor& dark);

    /// An opaque colour written as 0xRRGGBB.
    [[nodiscard]] static Color rgb(QRgb value);
    /// A grey of the given white level, 0 to 1.
    [[nodiscard]] static Color gray(double white, double alpha = 1);
    /// The colour at `fraction` (0 to 1) of the way from one to the other, for animations.
    [[nodiscard]] static Color mix(const Color& from, const Color& to, double fraction);

    [[nodiscard]] const QColor& light() const { return m_light; }
    [[nodiscard]] const QColor& dark() const { return m_dark; }
    [[nodiscard]] QColor resolved(Appearance appearance) const;
    /// The colour to paint `widget` with.
    [[nodiscard]] QColor resolved(const QWidget* widget) const;
    [[nodiscard]] Color withAlpha(double alpha) const;

    bool operator==(const Color&) const = default;

private:
    QColor m_light = Qt::transparent;
    QColor m_dark = Qt::transparent;
};

} // namespace parvelo::ui
