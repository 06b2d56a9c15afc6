/*
 * Moves the field in and out of editing, and passes what the text view, keys and taps report to a
 * weakly held delegate. Editing can start from either side: the field starts the text view, or the
 * text view starts by itself and calls back into the field. Two flags, m_hasBecomeFirstResponder
 * and m_isResigningResponder, break that loop, so each is set before the text view is called.
 * Until connectTextView has run, none of the text view's events arrive here.
 */
#include "kits/smart-fields/form/input/FieldTiming.h"
#include "kits/smart-fields/form/input/SFTextInputView.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/animation/Animation.h"

#include <QKeyEvent>
#include <utility>

namespace parvelo::fields {

using Delegate = SFTextInputViewDelegate;

// Refuses while the field is resigning, so that focus cannot come back halfway through.
bool SFTextInputView::canBecomeFirstResponder() const
{
    return !m_isResigningResponder && m_textView->canBecomeFirstResponder()
           && !std::holds_alternative<UserInteraction::Disabled>(m_userInteractionType);
}

bool SFTextInputView::becomeFirstResponder()
{
    // The text view's start comes back here through textViewDidBeginEditing; the flag, set first,
    // turns that second call away with false.
    if (std::exchange(m_hasBecomeFirstResponder, true)) {
        return false;
    }
    updateAccessoryViewVisibility();
    setSymbolHidden(false);
    setLineSelected(true);
    setTitleState(TitleState::selected, true);

    bool hasBegun = true;
    if (isTypingEnabled()) {
        hasBegun = m_textView->becomeFirstResponder();
    } else if (const auto delegate = m_delegate.lock()) {
        // The answer is dropped: no typing starts here, and the field becomes active whatever the
        // delegate says.
        delegate->textViewShouldBeginEditing();
    }
    m_isFirstResponder = true;
    tell(&Delegate::sfTextInputViewDidBecomeActive);
    return hasBegun;
}

bool SFTextInputView::resignFirstResponder()
{
    m_hasBecomeFirstResponder = false;
    // The text view's end of editing calls back in here, while the outer call is still doing the
    // work.
    if (m_isResigningResponder) {
        return true;
    }
    m_isFirstResponder = false;
    tell(&Delegate::sfTextInputViewDidBecomeInactive);
    updateAccessoryViewVisibility();

    m_isResigningResponder = true;
    const bool hasEnded = m_textView->resignFirstResponder();
    m_isResigningResponder = false;

    setLineSelected(false);
    // An empty field gets its title back at rest. The colour depends on m_state, so showState has
    // to record an error before it resigns.
    if (!hasText() && (m_isTitleAsHint || titleDisappears(TitleDisappearStyle::fadeOut))) {
        setTitleState(m_state == TextSmartFieldViewState::error ? TitleState::error : TitleState::normal);
    }
    return hasEnded;
}

void SFTextInputView::connectTextView()
{
    m_textView->delegate = {
        .shouldBeginEditing = [this] { return ask(&Delegate::textViewShouldBeginEditing); },
        .didBeginEditing = [this] { textViewDidBeginEditing(); },
        .shouldEndEditing = [this] { return ask(&Delegate::textViewShouldEndEditing); },
        .didEndEditing = [this] { textViewDidEndEditing(); },
        .shouldChange = std::bind_front(&SFTextInputView::textViewShouldChangeText, this),
        .didChange = [this] { tell(&Delegate::textViewDidChange); },
        .didChangeSelection = [this] { tell(&Delegate::textViewDidChangeSelection); },
    };
    m_textView->onTextChange = [this] { handleTextChange(); };
}

bool SFTextInputView::isTypingEnabled() const
{
    return std::holds_alternative<UserInteraction::Enabled>(m_userInteractionType);
}

bool SFTextInputView::ask(bool (Delegate::*question)()) const
{
    // With no delegate left the answer is yes, like the interface's own defaults.
    const auto delegate = m_delegate.lock();
    return !delegate || std::invoke(question, *delegate);
}

void SFTextInputView::tell(void (Delegate::*report)()) const
{
    if (const auto delegate = m_delegate.lock()) {
        std::invoke(report, *delegate);
    }
}

void SFTextInputView::textViewDidBeginEditing()
{
    // A click places the caret only after this call.
    DispatchQueue::main().async(
        ifAlive(this, [this] { m_textView->setCaretPosition(static_cast<int>(m_textView->text().size())); }));
    becomeFirstResponder();

    // Without text the placeholder starts transparent and fades in; with text it is hidden and the
    // fade shows nothing.
    m_placeholder->setAlpha(hasText() ? 1 : 0);
    m_placeholder->setHidden(hasText());
    ui::animateAlpha(m_placeholder, 1, {fieldTransitionDuration});
    tell(&Delegate::textViewDidBeginEditing);
}

void SFTextInputView::textViewDidEndEditing()
{
    resignFirstResponder();
    m_placeholder->hide();
    setSymbolHidden(!hasText());
    tell(&Delegate::textViewDidEndEditing);
}

bool SFTextInputView::textViewShouldChangeText(ui::TextRange range, const QString& replacement)
{
    const bool returnEndsEditing =
        !m_configuration || m_configuration->textViewConfiguration.shouldHideKeyboardOnReturn;
    // Only a replacement that is exactly one line break counts; "a\n" goes to the delegate as an
    // ordinary edit. The break never enters the text here, and a delegate that answers true
    // decides itself whether editing ends.
    if (replacement == u"\n" && returnEndsEditing) {
        const auto delegate = m_delegate.lock();
        if (!delegate || !delegate->sfTextInputViewDidPressReturn()) {
            resignFirstResponder();
        }
        return false;
    }
    const auto delegate = m_delegate.lock();
    return !delegate || delegate->textViewShouldChangeText(range, replacement);
}

void SFTextInputView::keyPressEvent(QKeyEvent* event)
{
    const bool isVertical = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // A held Escape asks the delegate once, while held arrows keep asking.
    const bool isEscape = event->key() == Qt::Key_Escape && !event->isAutoRepeat();
    const auto delegate = m_delegate.lock();
    if (m_isFirstResponder && delegate
        && ((isVertical && delegate->sfTextInputViewDidPressVerticalArrow(event->key() == Qt::Key_Down))
            || (isEscape && delegate->sfTextInputViewDidPressEscape()))) {
        event->accept();
        return;
    }
    FieldView::keyPressEvent(event);
}

void SFTextInputView::clearButtonTapped()
{
    m_textView->setText({});
    tell(&Delegate::didTapOnClearButton);
}

void SFTextInputView::coveringViewTapped()
{
    if (const auto* disabled = std::get_if<UserInteraction::Disabled>(&m_userInteractionType)) {
        callIfSet(disabled->customAction);
    } else {
        // When typing is not enabled, this still selects the line and reports the field active.
        becomeFirstResponder();
    }
}

} // namespace parvelo::fields
