#pragma once

#include "platform/ui/controls/View.h"

namespace parvelo::ui {

/// A band along one edge of a scroll view in which its content fades into the background, to show that more of it
/// lies beyond that edge. It takes no input.
class OverflowFade : public View {
public:
    OverflowFade(QWidget* scrollView, Qt::Edge edge, const Color& background);

    /// How far the content fades.
    static constexpr int depth = 32;

    [[nodiscard]] Qt::Edge edge() const { return m_edge; }

protected:
    void draw(QPainter& painter) override;

private:
    Qt::Edge m_edge;
    Color m_background;
};

} // namespace parvelo::ui
