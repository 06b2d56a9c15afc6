/*
 * Turns the field's state into what is seen and what accessibility tools read. showState records
 * the state and then sets the line, title and text, each of which keeps its own state and derives
 * its colours and measures from m_style. Apart from normal and selected, the states also end
 * editing. Beginning and ending to edit change the same parts directly, and handleTextChange takes
 * an error back as soon as the text changes.
 */
#include "kits/smart-fields/form/input/FieldPalette.h"
#include "kits/smart-fields/form/input/FieldTiming.h"
#include "kits/smart-fields/form/input/SFTextInputView.h"
#include "platform/core/json/Json.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/controls/Accessibility.h"

namespace parvelo::fields {

namespace {

QString nameOf(TextSmartFieldViewState state)
{
    switch (state) {
    case TextSmartFieldViewState::selected: return QStringLiteral("selected");
    case TextSmartFieldViewState::unsure: return QStringLiteral("unsure");
    case TextSmartFieldViewState::error: return QStringLiteral("error");
    case TextSmartFieldViewState::disabled: return QStringLiteral("disabled");
    case TextSmartFieldViewState::normal: break;
    }
    return QStringLiteral("normal");
}

} // namespace

// The state is the field's value for the programs that drive it; a reader speaks the input's name and its words.
void SFTextInputView::setState(TextSmartFieldViewState state)
{
    m_state = state;
    const Json value = Json::Object{{"state", nameOf(state)}};
    ui::setAccessibleValue(*this, QString::fromUtf8(value.serialize()));
}

void SFTextInputView::setErrorMessage(const std::optional<QString>& message)
{
    // What a screen reader says after the field's name as the customer reaches it.
    m_textView->setAccessibleDescription(message.value_or(QString()));
    // Both views get the message, as either may be the one that is reached; no message clears the
    // old one.
    m_userInteractiveView->setAccessibleDescription(message.value_or(QString()));
}

// The state is recorded first because resigning reads it to colour the title. Selected changes no
// looks here: becomeFirstResponder sets them.
void SFTextInputView::showState(TextSmartFieldViewState state)
{
    setState(state);
    switch (state) {
    case TextSmartFieldViewState::normal: setNormalState(); break;
    case TextSmartFieldViewState::unsure: setUnsureState(); break;
    case TextSmartFieldViewState::error: setErrorState(); break;
    case TextSmartFieldViewState::disabled: setDisabledState(); break;
    case TextSmartFieldViewState::selected: break;
    }
}

// A given hasText overrides the real one: becomeFirstResponder passes true, so the title makes way
// before anything is typed. Without it, the title makes way only if there is text.
void SFTextInputView::setTitleState(TitleState state, std::optional<bool> hasText)
{
    m_titleState = state;
    const bool makesWay = hasText.value_or(this->hasText());
    if (titleDisappears(TitleDisappearStyle::slipOut)) {
        m_isTitleAsHint = makesWay;
    } else {
        m_isTitleFadedOut = makesWay;
    }
    // The look is worked out from the members set above, so this has to come last.
    m_titleView->animateTo(titleLook(titleColor()));
}

bool SFTextInputView::titleDisappears(TitleDisappearStyle style) const
{
    return m_configuration && m_configuration->titleDisappearStyle == style;
}

void SFTextInputView::setNormalState()
{
    setUserInteractionEnabled(true);
    setLineSelected(false);
    setTitleState(TitleState::normal);
    setTextViewState(TextViewState::normal);
}

void SFTextInputView::setUnsureState()
{
    setLineSelected(false);
    setTextViewState(TextViewState::unsure);
    setTitleState(TitleState::unsure);
    resignFirstResponder();
}

void SFTextInputView::setErrorState()
{
    setLineSelected(false);
    setTextViewState(TextViewState::error);
    setTitleState(TitleState::error);
    resignFirstResponder();
}

// The line needs no call of its own, since resignFirstResponder deselects it.
void SFTextInputView::setDisabledState()
{
    setUserInteractionEnabled(false);
    setTextViewState(TextViewState::disabled);
    setTitleState(TitleState::disabled);
    resignFirstResponder();
}

void SFTextInputView::setLineSelected(bool isSelected)
{
    m_isLineSelected = isSelected;
    m_lineView->animateTo(lineLook());
}

UnderlineView::Look SFTextInputView::lineLook() const
{
    const SFTextInputViewStyle::LineViewStyle& line = m_style.lineView;
    if (m_isLineSelected) {
        return {line.selectedColor, line.selectedWidth, line.cornerRadius};
    }
    // The corner radius is left out and so is 0: the resting line has square ends.
    return {line.color, line.defaultWidth};
}

// With the default style a resting title has its top at 20 + 7 = 27, and a raised one at 10 with
// font size 13. The text font must be sized in pixels, as pixelSize() gives -1 for one sized in
// points.
FloatingTitleView::Look SFTextInputView::titleLook(const ui::Color& color) const
{
    const int restingTop = m_style.textView.margins.top() + m_style.title.positionOffset.y();
    return {
        .color = color,
        .fontSize = m_isTitleAsHint ? m_style.title.minFontSize : m_style.textView.font.pixelSize(),
        .top = static_cast<double>(m_isTitleAsHint ? m_style.title.yHintPosition : restingTop),
        .opacity = m_isTitleFadedOut ? 0.0 : 1.0,
    };
}

ui::Color SFTextInputView::titleColor() const
{
    switch (m_titleState) {
    case TitleState::error: return m_style.title.errorColor;
    // A selected title keeps the colour it has, so a field in error stays marked when it is
    // entered, until its text changes.
    case TitleState::selected: return m_titleView->look().color;
    case TitleState::disabled: return ui::Color::rgb(palette::disabled);
    case TitleState::unsure: return m_style.title.unsureColor;
    case TitleState::normal: break;
    }
    return m_style.title.textColor;
}

ui::Color SFTextInputView::textColor() const
{
    const SFTextInputViewStyle::TextViewStyle& text = m_style.textView;
    // A title that stays visible carries the error colour, and the text keeps its own. With no
    // title, or one that fades out, the text has to show the error.
    const bool titleShowsError = hasTitle() && !titleDisappears(TitleDisappearStyle::fadeOut);
    switch (m_textViewState) {
    case TextViewState::error: return titleShowsError ? text.textColor : text.errorColor;
    case TextViewState::disabled: return text.disabledColor;
    case TextViewState::unsure: return text.unsureColor;
    case TextViewState::normal: break;
    }
    return text.textColor;
}

void SFTextInputView::setTextViewState(TextViewState state)
{
    // textColor() reads this member, so it is set before the text and the symbol are coloured.
    m_textViewState = state;
    m_textView->setTextColor(textColor());
    if (m_symbolView) {
        m_symbolView->setTextColor(textColor());
    }
}

void SFTextInputView::setSymbolHidden(bool isHidden)
{
    if (!m_symbolView || isHidden == m_isSymbolHidden) {
        return;
    }
    // A hidden widget would not show the fade, so it is shown first, also when it is about to fade
    // out.
    m_symbolView->show();
    // With no title to come back, the symbol is all that tells what an empty field is for.
    m_isSymbolHidden = isHidden && hasTitle();
    const ui::Timing timing{hasTitle() ? fieldTransitionDuration : Seconds::zero()};
    // Only a fade that ran to its end may hide the symbol; one cut short by a new call leaves it
    // shown.
    ui::animateAlpha(m_symbolView, m_isSymbolHidden ? 0 : 1, timing,
                     [this](bool finished) { m_symbolView->setHidden(finished && m_isSymbolHidden); });
}

void SFTextInputView::updateAccessoryViewVisibility()
{
    if (m_accessoryView) {
        // Relies on a configuration being set whenever there is an accessory view.
        const bool isAlwaysShown = m_configuration->accessoryViewType == AccessoryViewType::always;
        m_accessoryView->setVisible(isAlwaysShown || (hasText() && m_hasBecomeFirstResponder));
    }
}

void SFTextInputView::handleTextChange()
{
    if (m_state == TextSmartFieldViewState::error) {
        // Passing true keeps the title out of the way even if the change emptied the field. The
        // state is set without showState, which would deselect the line in the middle of editing.
        setTitleState(TitleState::normal, true);
        setTextViewState(TextViewState::normal);
        setState(TextSmartFieldViewState::normal);
    }
    // Also raises the title for text that is set while the field is not being edited.
    if (m_titleState != TitleState::selected && hasText()) {
        setTitleState(TitleState::selected);
        setSymbolHidden(false);
    }
    updateAccessoryViewVisibility();
    m_placeholder->setHidden(hasText() || !m_textView->isFirstResponder());
}

} // namespace parvelo::fields
