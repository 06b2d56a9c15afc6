#pragma once

#include "platform/core/Subscription.h"
#include "platform/ui/controls/View.h"

#include <QPointer>
#include <functional>

namespace parvelo::ui {

class BarButton;
class Label;
class NavigationItem;

/// Shows a navigation item: its title or title view in the middle, a button at either side.
/// The buttons take the bar's tint colour.
class NavigationBar : public View {
public:
    static constexpr int standardHeight = 56;

    explicit NavigationBar(QWidget* parent = nullptr);

    /// The item must outlive its time in the bar.
    void setItem(NavigationItem* item, bool canGoBack);

    /// Painted over the background colour.
    void setBarTintColor(const Color& color);

    std::function<void()> onBack;

protected:
    void layoutSubviews() override;
    void draw(QPainter& painter) override;

private:
    void refresh();
    void showTitleView(QWidget* view);

    NavigationItem* m_item = nullptr;
    Subscription m_itemChanges;
    BarButton* m_backButton;
    BarButton* m_leftButton;
    Label* m_titleLabel;
    BarButton* m_rightButton;
    QPointer<QWidget> m_titleView;
    Color m_barTintColor;
    bool m_canGoBack = false;
};

} // namespace parvelo::ui
