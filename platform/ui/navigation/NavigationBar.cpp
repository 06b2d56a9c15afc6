/*
 * Fills a bar from a navigation item and lays out its parts. setItem and later changes of the item
 * both run refresh, which hands the item's contents to the child widgets and then lays them out.
 * The back button and the left button share one place, so at most one of them shows. The item is
 * held by a plain pointer and must be replaced or cleared through setItem before it is destroyed.
 */
#include "platform/ui/navigation/NavigationBar.h"

#include "platform/core/Callback.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/navigation/BarButton.h"
#include "platform/ui/navigation/NavigationItem.h"

#include <QPainter>
#include <algorithm>

namespace parvelo::ui {

namespace {

constexpr int sideMargin = 8;
constexpr int buttonHeight = 44;

int occupiedWidth(const QWidget* button, int barWidth)
{
    // A button gets at most half the bar less the margin: 152 on a bar 320 wide. isHidden is used
    // because isVisible would also be false while the bar itself is not on screen.
    return button->isHidden() ? 0 : std::min(button->sizeHint().width(), barWidth / 2 - sideMargin);
}

} // namespace

NavigationBar::NavigationBar(QWidget* parent)
    : View(parent)
    , m_backButton(new BarButton("navigationBack", this))
    , m_leftButton(new BarButton("navigationLeft", this))
    , m_titleLabel(new Label(this))
    , m_rightButton(new BarButton("navigationRight", this))
{
    setFixedHeight(standardHeight);
    setBackgroundColor(colors::systemBackground());
    m_titleLabel->setObjectName("navigationTitle");
    m_titleLabel->setFont(systemFont(defaultFontSize, FontWeight::semibold));
    m_titleLabel->setTextAlignment(TextAlignment::center);
}

void NavigationBar::setItem(NavigationItem* item, bool canGoBack)
{
    m_item = item;
    m_canGoBack = canGoBack;
    m_itemChanges = item ? item->observeChanges([this] { refresh(); }) : Subscription();
    refresh();
}

void NavigationBar::setBarTintColor(const Color& color)
{
    m_barTintColor = color;
    update();
}

void NavigationBar::layoutSubviews()
{
    const int buttonTop = (height() - buttonHeight) / 2;
    BarButton* leading = m_leftButton->isHidden() ? m_backButton : m_leftButton;
    const int leadingWidth = occupiedWidth(leading, width());
    const int trailingWidth = occupiedWidth(m_rightButton, width());
    leading->setGeometry(sideMargin, buttonTop, leadingWidth, buttonHeight);
    m_rightButton->setGeometry(width() - sideMargin - trailingWidth, buttonTop, trailingWidth, buttonHeight);

    // The title is centred on the bar unless a button pushes it aside.
    const QRect room = rect().adjusted(sideMargin + leadingWidth, 0, -sideMargin - trailingWidth, 0);
    QWidget* title = m_titleView ? m_titleView.data() : m_titleLabel;
    // A title view without a size hint falls back on its minimum size. The room has the last word,
    // which also keeps the bounds of the clamp below in order.
    const QSize size = title->sizeHint().expandedTo(title->minimumSize()).boundedTo(room.size());
    // On a bar 400 wide with buttons of 100 and 40, the room runs from 108 to 352. A title 240
    // wide would be centred at 80, so it is moved to 108.
    const int x = std::clamp((width() - size.width()) / 2, room.x(), room.x() + room.width() - size.width());
    title->setGeometry({QPoint(x, (height() - size.height()) / 2), size});
}

void NavigationBar::draw(QPainter& painter)
{
    painter.fillRect(rect(), m_barTintColor.resolved(this));
}

void NavigationBar::refresh()
{
    // Stands in for a missing item, so that clearing the bar takes the same path as filling it.
    const NavigationItem empty;
    const NavigationItem& item = m_item ? *m_item : empty;
    const bool showsBack = m_canGoBack && !item.hidesBackButton() && !item.leftBarButtonItem();
    const auto goBack = [this] { callIfSet(onBack); };

    m_backButton->setItem(showsBack ? std::make_shared<BarButtonItem>("Назад", goBack, BarButtonItem::Style::back)
                                    : nullptr);
    m_leftButton->setItem(item.leftBarButtonItem());
    m_rightButton->setItem(item.rightBarButtonItem());
    m_titleLabel->setText(item.title());
    showTitleView(item.titleView());
    layoutSubviews();
}

void NavigationBar::showTitleView(QWidget* view)
{
    m_titleLabel->setVisible(!view);
    if (m_titleView == view)
        return;
    // Another parent may have taken the view since; only a view still in this bar is detached.
    if (m_titleView && m_titleView->parentWidget() == this)
        m_titleView->setParent(nullptr);
    m_titleView = view;
    if (view) {
        view->setParent(this);
        // setParent hides a widget, so it has to be shown again.
        view->show();
    }
}

} // namespace parvelo::ui
