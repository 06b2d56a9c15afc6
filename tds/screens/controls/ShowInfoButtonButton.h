#pragma once

#include "platform/ui/controls/ImageView.h"
#include "tds/screens/controls/ChallengeButton.h"

#include <optional>

namespace parvelo::tds {

/// The toggle of a collapsible text: its title at the left, an arrow at the right edge.
class ShowInfoButtonButton final : public ChallengeButton {
public:
    ShowInfoButtonButton();

    [[nodiscard]] const ui::Image& arrow() const { return m_arrow->image(); }
    void setArrow(const ui::Image& image);

    /// Moves the arrow in from the edge by `rightImageInset`.
    void applyRightImageInset();

    /// A title that takes more than one line gets room above and below it.
    [[nodiscard]] int heightForWidth(int width) const override;

    std::optional<double> rightImageInset;

protected:
    void layoutSubviews() override;

private:
    void setArrowInset(int inset);

    ui::ImageView* m_arrow;
    int m_arrowInset = 0;
};

} // namespace parvelo::tds
