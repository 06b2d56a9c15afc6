#pragma once

#include "platform/ui/controls/View.h"
#include "platform/ui/drawing/SystemColors.h"

#include <QBasicTimer>

namespace parvelo::ui {

/// The plain spinner: a wheel of fading spokes. It is hidden while stopped unless told otherwise.
class ActivityIndicator : public View {
public:
    enum class Style { medium, large };

    explicit ActivityIndicator(Style style = Style::medium, QWidget* parent = nullptr);

    [[nodiscard]] const Color& color() const { return m_color; }
    void setColor(const Color& color);

    [[nodiscard]] bool isAnimating() const { return m_isAnimating; }
    void startAnimating();
    void stopAnimating();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void draw(QPainter& painter) override;
    bool event(QEvent* event) override;

private:
    void updateVisibility();
    void updateRepainting();

    Style m_style;
    Color m_color = colors::systemGray();
    QBasicTimer m_repaintTimer;
    bool m_isAnimating = false;
};

} // namespace parvelo::ui
