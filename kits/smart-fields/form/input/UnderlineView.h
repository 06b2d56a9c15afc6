#pragma once

#include "platform/ui/controls/View.h"

namespace parvelo::fields {

/// The line under a text field, drawn along the view's bottom edge so that it can be thinner than a point.
class UnderlineView : public ui::View {
public:
    struct Look {
        ui::Color color;
        double thickness = 0;
        double cornerRadius = 0;

        bool operator==(const Look&) const = default;
    };

    explicit UnderlineView(QWidget* parent);

    /// The look that the line has, or is on its way to.
    [[nodiscard]] const Look& look() const { return m_target; }
    void setLook(const Look& look);
    /// Does not animate while the line is not on screen.
    void animateTo(const Look& look);

protected:
    void draw(QPainter& painter) override;

private:
    Look m_target;
    Look m_displayed;
};

} // namespace parvelo::fields
