#pragma once

#include "platform/ui/controls/Label.h"

namespace parvelo::fields {

/// The title of a text field. It moves, shrinks and changes colour in one animation, and its end fades out
/// instead of being elided.
class FloatingTitleView : public ui::Label {
public:
    struct Look {
        ui::Color color;
        double fontSize = 0;
        double top = 0;
        double opacity = 1;

        bool operator==(const Look&) const = default;
    };

    explicit FloatingTitleView(QWidget* parent);

    /// The look that the title has, or is on its way to.
    [[nodiscard]] const Look& look() const { return m_target; }
    void setLook(const Look& look);
    /// Does not animate while the title is not on screen.
    void animateTo(const Look& look);

protected:
    void draw(QPainter& painter) override;

private:
    void display(const Look& look);

    Look m_target;
    Look m_displayed;
};

} // namespace parvelo::fields
