#pragma once

#include "kits/design/keyboard/KeyboardObserver.h"

#include <QLayout>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace parvelo::design {

/// While activated, animates the bottom margin of a layout to the height by which the keyboard overlaps a view.
class BottomConstraintKeyboardAdjuster : public QObject {
public:
    BottomConstraintKeyboardAdjuster();

    [[nodiscard]] bool isActivated() const { return m_keyboardObserver.isEnabled; }
    void setActivated(bool activated) { m_keyboardObserver.isEnabled = activated; }

    QPointer<QWidget> targetView;
    QPointer<QLayout> targetConstraint;

private:
    void adjust(const KeyboardAnimationInfo& info);

    KeyboardObserver m_keyboardObserver;
};

} // namespace parvelo::design
