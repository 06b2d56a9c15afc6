#include "kits/acquiring/ui/card-input/carousel/CardCarouselView.h"

#include "kits/acquiring/ui/card-input/requisites/CardShapedCell.h"
#include "platform/core/Callback.h"
#include "platform/ui/animation/Animation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr auto scrollDuration = std::chrono::milliseconds(250);
const QString scrollKey = QStringLiteral("scroll");

} // namespace

CardCarouselView::CardCarouselView(QWidget* parent)
    : View(parent)
{
    setMinimumHeight(CardShapedCell::rowHeight);
}

void CardCarouselView::setPages(std::vector<QWidget*> pages)
{
    for (QWidget* oldPage : std::exchange(m_pages, std::move(pages))) {
        if (std::ranges::count(m_pages, oldPage) == 0) {
            oldPage->hide();
            oldPage->deleteLater();
        }
    }
    for (QWidget* page : m_pages) {
        if (page->parentWidget() != this) {
            page->setParent(this);
        }
    }
    const int lastPage = std::max(0, static_cast<int>(m_pages.size()) - 1);
    if (m_position > lastPage || m_targetPage > lastPage) {
        ui::stopAnimation(this, scrollKey);
        m_targetPage = std::min(m_targetPage, lastPage);
        m_position = m_targetPage;
    }
    layoutSubviews();
}

void CardCarouselView::scrollToPage(int page, bool animated)
{
    if (page < 0 || page >= std::ssize(m_pages)) {
        return;
    }
    m_targetPage = page;
    ui::stopAnimation(this, scrollKey);
    if (animated) {
        ui::animateValue(this, scrollKey, m_position, page, {scrollDuration}, [this](double step) { moveTo(step); });
    } else {
        moveTo(page);
    }
}

QSize CardCarouselView::sizeHint() const
{
    return {0, CardShapedCell::rowHeight};
}

void CardCarouselView::layoutSubviews()
{
    for (int index = 0; index < std::ssize(m_pages); ++index) {
        const double distance = index - m_position;
        m_pages[index]->setGeometry(rect().translated(qRound(distance * width()), 0));
        m_pages[index]->setVisible(std::abs(distance) < 1);
    }
}

void CardCarouselView::moveTo(double position)
{
    if (std::exchange(m_position, position) != position) {
        layoutSubviews();
        callIfSet(onScroll);
    }
}

} // namespace parvelo::acquiring
