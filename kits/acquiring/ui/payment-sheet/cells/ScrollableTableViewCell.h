/*
 * Gives the card carousel a row of its own and hands out the carousel itself for its owner to work
 * with.
 */
#pragma once

#include "kits/acquiring/ui/card-input/carousel/CardCarouselView.h"

namespace parvelo::acquiring {

/// The row of the card carousel.
class ScrollableTableViewCell final : public ui::View {
public:
    explicit ScrollableTableViewCell(QWidget* parent = nullptr);

    [[nodiscard]] CardCarouselView* contentCollectionView() const { return m_contentCollectionView; }

private:
    // Made with this row as its parent.
    CardCarouselView* m_contentCollectionView;
};

} // namespace parvelo::acquiring
