#pragma once

#include "platform/ui/controls/View.h"
#include "platform/ui/drawing/SystemColors.h"

namespace parvelo::ui {

/// A horizontal line along the bottom of its contents rectangle; left and right contents margins indent it.
/// Lines thinner than a point take one point of layout, and are drawn fainter where the screen has no finer pixels.
class Separator : public View {
public:
    static constexpr double hairline = 0.5;

    explicit Separator(QWidget* parent = nullptr);

    [[nodiscard]] const Color& color() const { return m_color; }
    void setColor(const Color& color);
    [[nodiscard]] double thickness() const { return m_thickness; }
    void setThickness(double thickness);

protected:
    void draw(QPainter& painter) override;

private:
    Color m_color = colors::separator();
    double m_thickness = hairline;
};

} // namespace parvelo::ui
