#pragma once

#include "platform/ui/controls/ImageView.h"

namespace parvelo::acquiring {

/// A card's picture with a payment system's badge in its lower right corner.
class DynamicIconCardView : public ui::View {
public:
    explicit DynamicIconCardView(QWidget* parent = nullptr);

    [[nodiscard]] ui::ImageView& cardImageView() const { return *m_cardImageView; }
    [[nodiscard]] ui::View& paymentSystemBadgeView() const { return *m_badgeView; }
    [[nodiscard]] ui::ImageView& paymentSystemBadgeImageView() const { return *m_badgeImageView; }

    /// The size it has, which is a small card's at first.
    [[nodiscard]] QSize sizeHint() const override { return size(); }

protected:
    void layoutSubviews() override;

private:
    ui::ImageView* m_cardImageView = new ui::ImageView(this);
    ui::View* m_badgeView = new ui::View(this);
    ui::ImageView* m_badgeImageView = new ui::ImageView(this);
};

} // namespace parvelo::acquiring
