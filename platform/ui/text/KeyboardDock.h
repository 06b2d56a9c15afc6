#pragma once

#include "platform/ui/text/Keyboard.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace parvelo::ui {

/// Follows the first responder: docks its accessory view above the on-screen keyboard, if there is one, and posts
/// the keyboard notifications.
class KeyboardDock final : public QObject {
public:
    [[nodiscard]] static KeyboardDock& shared();

    /// The flow's area around the view, or its window when it is not part of a flow.
    [[nodiscard]] static QWidget* areaOf(const QWidget& view);

    /// Shows the keyboard for the present first responder, or hides it when none is on screen.
    void update();
    /// For a view that became the first responder before it was on screen.
    void showIfHidden();
    /// Hands the accessory view back to its owner.
    void undock();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardDock();

    void setArea(QWidget* area);
    void dock(QWidget* accessory);
    void geometryDidChange();
    /// Places the accessory view and answers the frame of it and the keyboard together.
    QRect place();
    void moveTo(const QRect& frame, KeyboardEvent will, KeyboardEvent did);

    QPointer<QWidget> m_area;
    QPointer<QWidget> m_accessory;
    QMetaObject::Connection m_areaDestruction;
    QRect m_frame;
    bool m_isShown = false;
};

} // namespace parvelo::ui
