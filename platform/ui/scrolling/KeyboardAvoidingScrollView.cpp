/*
 * Raises the bottom inset when the keyboard announces itself and puts the former value back when
 * it hides; the optional saved inset tells whether a raise is in force.
 */
#include "platform/ui/scrolling/KeyboardAvoidingScrollView.h"

#include "platform/ui/text/Keyboard.h"
#include "platform/ui/text/Responder.h"

#include <algorithm>
#include <utility>

namespace parvelo::ui {

KeyboardAvoidingScrollView::KeyboardAvoidingScrollView(QWidget* parent)
    : ScrollView(parent)
{
    m_keyboardSubscription = keyboardNotifications().subscribe([this](const KeyboardNotification& notification) {
        if (notification.event == KeyboardEvent::willShow && isVisible()) {
            avoidKeyboard(notification.endFrame);
        } else if (notification.event == KeyboardEvent::willHide) {
            restoreInset();
        }
    });
}

void KeyboardAvoidingScrollView::avoidKeyboard(const QRect& keyboardFrame)
{
    // Saved on the first show only: a second show before a hide would otherwise save the raised
    // inset as the original.
    if (!m_bottomInsetWithoutKeyboard) {
        m_bottomInsetWithoutKeyboard = contentInset().bottom();
    }
    const int overlap = rect().intersected(keyboardFrameIn(*this, keyboardFrame)).height();
    // The larger value, not the sum: an inset of 20 with an overlap of 250 gives 250, and no
    // overlap leaves 20. It is set before scrolling because it extends the range.
    setBottomInset(std::max(*m_bottomInsetWithoutKeyboard, overlap));
    if (const Responder* input = firstResponderIn(this)) {
        scrollToVisible(input, {}, true);
    }
}

void KeyboardAvoidingScrollView::restoreInset()
{
    if (const auto bottom = std::exchange(m_bottomInsetWithoutKeyboard, std::nullopt)) {
        setBottomInset(*bottom);
    }
}

void KeyboardAvoidingScrollView::setBottomInset(int bottom)
{
    QMargins inset = contentInset();
    inset.setBottom(bottom);
    setContentInset(inset);
}

} // namespace parvelo::ui
