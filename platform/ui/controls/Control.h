#pragma once

#include "platform/ui/controls/View.h"

#include <functional>

namespace parvelo::ui {

enum class ControlState { normal, highlighted, disabled, selected };

/// A view that can be tapped, or reached with Tab and operated with Space or Return. A click never takes the focus
/// from the field being edited. Disable it with `setEnabled`. Any of its closures may destroy it.
///
/// A key acts on it once as it goes down, never at a repeat, so that a key held down acts on nothing that its press
/// brings on screen. In the pause that a view around it takes on show (`View::setPausesInputOnShow`), keys and clicks
/// do nothing; `tap()`, a reader's press, acts all the same.
class Control : public View {
public:
    explicit Control(QWidget* parent = nullptr);

    /// Disabled comes before highlighted, and that before selected.
    [[nodiscard]] ControlState state() const;
    [[nodiscard]] bool isHighlighted() const { return m_isHighlighted; }
    void setHighlighted(bool highlighted);
    [[nodiscard]] bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);

    /// Acts as a tap does; nothing happens while the control is disabled.
    void tap();
    /// Forgets the press in progress, as when a drag turns out to be a scroll.
    void cancelTracking();

    std::function<void()> onTap;
    std::function<void()> onTouchDown;
    /// Called after `stateDidChange()`.
    std::function<void()> onStateChange;

protected:
    /// The control was enabled, disabled, highlighted, selected or the reverse.
    virtual void stateDidChange() {}
    /// Calls `onTap`; subclasses with an action of their own override it.
    virtual void didTap();
    /// What the focus ring outlines: the whole control unless it shows less of itself.
    [[nodiscard]] virtual QRectF focusRingArea() const { return rect(); }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void notifyStateChange();

    bool m_isHighlighted = false;
    bool m_isSelected = false;
    bool m_isTracking = false;
};

} // namespace parvelo::ui
