/*
 * Fits a scrolling content view into the part of the container that the keyboard leaves free.
 * Keyboard events and moves only request a layout; the layout then sizes the content and corrects
 * its bottom inset. Error calls pass through to the content and have the height asked for again.
 */
#include "kits/smart-fields/form/hint/KeyboardAvoidingContainer.h"

#include "platform/ui/text/Keyboard.h"

#include <algorithm>
#include <utility>

namespace parvelo::fields {

KeyboardAvoidingContainer::KeyboardAvoidingContainer(ui::ScrollView* contentView)
    : m_contentView(contentView)
{
    contentView->setParent(this);
    m_keyboardObserver.on(
        {ui::KeyboardEvent::willChangeFrame},
        [this](ui::KeyboardEvent, const design::KeyboardAnimationInfo& info) { setKeyboardFrame(info.endFrame); });
}

void KeyboardAvoidingContainer::setAdditionalBottomInset(int inset)
{
    m_additionalBottomInset = inset;
    adjustInsets();
}

void KeyboardAvoidingContainer::setKeyboardFrame(const std::optional<QRect>& frame)
{
    m_keyboardFrame = frame;
    setNeedsLayout();
}

void KeyboardAvoidingContainer::showError(const QString& message)
{
    if (auto* content = dynamic_cast<IErrorDisplayable*>(m_contentView)) {
        content->showError(message);
        updateGeometry();
    }
}

void KeyboardAvoidingContainer::hideError()
{
    if (auto* content = dynamic_cast<IErrorDisplayable*>(m_contentView)) {
        content->hideError();
        updateGeometry();
    }
}

int KeyboardAvoidingContainer::heightForWidth(int width) const
{
    const ui::View* content = m_contentView->contentView();
    return std::max(0, content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height());
}

void KeyboardAvoidingContainer::layoutSubviews()
{
    m_contentView->resize(width(), availableHeight());
    adjustInsets();
}

void KeyboardAvoidingContainer::moveEvent(QMoveEvent*)
{
    // A move shifts the keyboard's edge in the container's own coordinates, even when neither has
    // changed its size.
    setNeedsLayout();
}

// In a container 200 high, a keyboard top at 150 gives 150, one at 500 gives 200, and one at -20
// gives 0.
int KeyboardAvoidingContainer::availableHeight() const
{
    if (!m_keyboardFrame || !parentWidget()) {
        return height();
    }
    // A container cannot show anything below its own edge.
    return std::clamp(ui::keyboardFrameIn(*this, *m_keyboardFrame).top(), 0, height());
}

void KeyboardAvoidingContainer::adjustInsets()
{
    QMargins inset = m_contentView->contentInset();
    // Taking off our own share first keeps repeated calls from adding it twice. With an own inset
    // of 10, 60 extra and a height of 200, the room is 190; content of 250 gets a bottom inset of
    // 70, and the next call finds 190 again.
    inset.setBottom(inset.bottom() - m_appliedInset);
    const int room = m_contentView->height() - inset.top() - inset.bottom();
    const int wanted = heightForWidth(width()) > room ? m_additionalBottomInset : 0;
    if (std::exchange(m_appliedInset, wanted) != wanted) {
        inset.setBottom(inset.bottom() + wanted);
        m_contentView->setContentInset(inset);
    }
}

} // namespace parvelo::fields
