#pragma once

#include "platform/ui/controls/View.h"
#include "platform/ui/screens/ContainerView.h"
#include "platform/ui/screens/ResizeWatcher.h"

#include <vector>

namespace parvelo::ui {

/// Covers the host's window while a flow is shown: the dimmed backdrop with the flow's area on it.
/// No click, key or shortcut gets past it to the host.
class Stage : public View {
public:
    explicit Stage(QWidget* hostWindow);

    [[nodiscard]] View* area() const { return m_area; }

    /// Shows the stage above all else in the window and gives a new top container the focus.
    [[nodiscard]] ContainerView* addContainer();

    void setBackdropVisible(bool visible, bool animated);
    void setInputBlocked(bool blocked);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void fitWindow();
    void reportOrientation() const;
    [[nodiscard]] ContainerView* topContainer() const;
    [[nodiscard]] bool isReachable(const QWidget* widget) const;

    View* m_area;
    View* m_shield;
    ResizeWatcher m_windowWatcher;
};

} // namespace parvelo::ui
