#pragma once

#include "platform/ui/controls/View.h"

#include <functional>
#include <vector>

namespace parvelo::acquiring {

/// Shows one of a row of pages, each as large as itself. The customer cannot move it; pages out of sight are hidden,
/// and so out of Tab's reach.
class CardCarouselView : public ui::View {
public:
    explicit CardCarouselView(QWidget* parent = nullptr);

    /// Takes the pages over and deletes those that are no longer among them. The position stays, as far as it can.
    void setPages(std::vector<QWidget*> pages);

    /// The page at the leading edge.
    [[nodiscard]] int currentPage() const { return static_cast<int>(m_position); }
    /// Does nothing for a page that does not exist.
    void scrollToPage(int page, bool animated);

    [[nodiscard]] QSize sizeHint() const override;

    /// Called for every step of a scroll.
    std::function<void()> onScroll;

protected:
    void layoutSubviews() override;

private:
    void moveTo(double position);

    std::vector<QWidget*> m_pages;
    /// In pages.
    double m_position = 0;
    int m_targetPage = 0;
};

} // namespace parvelo::acquiring
