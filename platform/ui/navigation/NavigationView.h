#pragma once

#include "platform/ui/controls/View.h"
#include "platform/ui/navigation/NavigationBar.h"

#include <QPointer>
#include <functional>

namespace parvelo::ui {

/// A navigation controller's view: the bar, and below it the screen on show.
class NavigationView : public View {
public:
    NavigationView();

    [[nodiscard]] NavigationBar* bar() const { return m_bar; }
    void setBarHidden(bool hidden);

    /// The screen shown so far stays until `endSlide`.
    void setScreen(View* screen);

    /// Moves the new screen in and the old one out, with input blocked.
    void slide(bool forward, std::function<void()> completion);
    void endSlide();

    std::function<bool()> shouldBeginBackSwipe;
    std::function<void()> onBackSwipe;

protected:
    void layoutSubviews() override;

private:
    void addBackSwipe();

    NavigationBar* m_bar;
    View* m_screenArea;
    View* m_shield;
    QPointer<View> m_screen;
    QPointer<View> m_previousScreen;

    /// How far the new screen still is from its place, in widths; negative to the left.
    double m_slideOffset = 0;
};

} // namespace parvelo::ui
