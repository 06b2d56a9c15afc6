#pragma once

#include "platform/core/ObserverList.h"
#include "platform/ui/navigation/BarButtonItem.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

namespace parvelo::ui {

/// What a navigation bar shows while one controller is on top. Changes show at once.
class NavigationItem {
public:
    NavigationItem() = default;
    NavigationItem(const NavigationItem&) = delete;
    NavigationItem& operator=(const NavigationItem&) = delete;
    ~NavigationItem();

    [[nodiscard]] const QString& title() const { return m_title; }
    void setTitle(const QString& title);

    /// Shown at its size hint in place of the title. The item owns it.
    [[nodiscard]] QWidget* titleView() const { return m_titleView; }
    void setTitleView(QWidget* view);

    /// Takes the place of the back button.
    [[nodiscard]] const std::shared_ptr<BarButtonItem>& leftBarButtonItem() const { return m_leftItem; }
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item);

    [[nodiscard]] const std::shared_ptr<BarButtonItem>& rightBarButtonItem() const { return m_rightItem; }
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item);

    [[nodiscard]] bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides);

    [[nodiscard]] Subscription observeChanges(std::function<void()> observer);

private:
    QString m_title;
    QPointer<QWidget> m_titleView;
    std::shared_ptr<BarButtonItem> m_leftItem;
    std::shared_ptr<BarButtonItem> m_rightItem;
    bool m_hidesBackButton = false;
    ObserverList<> m_observers;
};

} // namespace parvelo::ui
