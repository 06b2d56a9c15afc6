/*
 * Switches a row of inputs between a wide number and a short one with the date and CVC beside it.
 * m_details holds that state: its callback refreshes visibility and geometry, and layoutSubviews()
 * turns its progress into positions. The card data is shared and only read here, and nothing
 * watches it, so showCardInfo() has to be called after it changes. Validation results come in
 * through markField(), which keeps them per input and reports when the first one in the row
 * changes.
 */
#include "kits/design/card-field/BRMCardFieldInputView.h"

#include "kits/design/card-field/CardFieldToolbar.h"

#include <algorithm>
#include <utility>

namespace parvelo::design {

namespace {

constexpr int dateWidth = 64;
constexpr int cvcWidth = 56;
constexpr int leastGap = 8;

/// Leaves the caret alone when there is nothing new to show.
void setTextIfDifferent(ui::TextField& field, const QString& text)
{
    if (field.text() != text) {
        field.setText(text);
    }
}

void setTabStop(ui::TextField& field, bool isTabStop)
{
    field.setFocusPolicy(isTabStop ? Qt::TabFocus : Qt::NoFocus);
}

} // namespace

BRMCardFieldInputView::BRMCardFieldInputView(std::shared_ptr<const BRMCardInfo> cardInfo, QWidget* parent)
    : View(parent)
    , m_cardInfo(std::move(cardInfo))
    , m_details([this] {
        updateDetailsVisibility();
        layoutSubviews();
    })
{
    for (ui::TextField* field : textFields()) {
        field->setKeyboardType(ui::KeyboardType::numberPad);
    }
    m_cvcTextField->setSecureTextEntry(true);
    updateDetailsVisibility();
}

void BRMCardFieldInputView::apply(const BRMCardFieldConfig& config)
{
    // Stored first, because everything below, down to the layout, reads m_config.
    m_config = config;
    for (ui::TextField* field : textFields()) {
        field->setFont(config.inputFont());
        field->setTintColor(config.tintColor);
    }
    m_dateTextField->setAccessibleName(config.dateAccessibleName);
    // A standing problem keeps its words here. markField() would not restore them, as it returns
    // early when the problem is unchanged.
    m_dateTextField->setAccessibleDescription(m_problems[indexOf(*m_dateTextField)].value_or(config.datePlaceholder));
    if (config.showDoneButton) {
        installToolbar();
    }
    applyModes();
    layoutSubviews();
}

void BRMCardFieldInputView::setDateFieldCenterOffset(int offset)
{
    m_dateFieldCenterOffset = offset;
    layoutSubviews();
}

void BRMCardFieldInputView::expandNumber()
{
    // Secure mode keeps the number collapsed, so becomeFirstResponder() cannot open it either.
    if (expanded() || m_config.secureModeEnabled) {
        return;
    }
    // The state changes before showCardInfo(), which asks expanded() whether to show the whole
    // number or its last digits.
    m_details.setRevealed(false, true);
    showCardInfo();
}

void BRMCardFieldInputView::collapseNumber(bool animated)
{
    if (!expanded()) {
        return;
    }
    m_details.setRevealed(true, animated);
    showCardInfo();

    // The focus does not wait for the slide: someone who types on would lose the first digits of the date.
    const bool lacksOnlyCvc = !m_cardInfo->date.isEmpty() && m_cardInfo->cvc.isEmpty();
    // With the date filled in and the CVC empty, the CVC gets the focus; with both empty it goes
    // to the date. Without extended mode the date is not shown, so the CVC is preferred whatever
    // is filled in. If no CVC is needed, the date is chosen.
    const bool prefersCvc = m_config.needCVC && (lacksOnlyCvc || !m_config.extendedModeEnabled);
    (prefersCvc ? m_cvcTextField : m_dateTextField)->becomeFirstResponder();
}

void BRMCardFieldInputView::showCardInfo()
{
    // An expanded number is compared without its spaces, so text that differs only in grouping is
    // not set again and the caret stays put.
    if (!expanded()) {
        setTextIfDifferent(*m_numberTextField, m_cardInfo->lastDigits());
    } else if (QString(m_numberTextField->text()).remove(u' ') != m_cardInfo->plainNumber()) {
        m_numberTextField->setText(m_cardInfo->formattedNumber());
    }
    setTextIfDifferent(*m_dateTextField, m_cardInfo->date);
    setTextIfDifferent(*m_cvcTextField, m_cardInfo->cvc);
}

void BRMCardFieldInputView::markField(ui::TextField& field, const std::optional<QString>& problem)
{
    const bool valid = !problem;
    // Colours and placeholder are set even for an unchanged problem, so marking an input again
    // picks up a newly applied configuration.
    field.setTextColor(valid ? m_config.textColor : m_config.invalidTextColor);
    const auto attributes = valid ? m_config.placeholderAttributes() : m_config.invalidPlaceholderAttributes();
    field.setAttributedPlaceholder(ui::AttributedText().append(placeholder(field), attributes));

    std::optional<QString>& known = m_problems[indexOf(field)];
    if (known == problem) {
        return;
    }
    // Taken before the new value is stored, to compare what the whole row reports before and
    // after. If the number is wrong and the date then goes wrong too, problem() still gives the
    // number's words and onProblemChange is not called.
    const std::optional<QString> shown = this->problem();
    known = problem;
    field.setAccessibleDescription(problem.value_or(description(field)));
    if (this->problem() != shown && onProblemChange) {
        onProblemChange();
    }
}

void BRMCardFieldInputView::markFields(const std::optional<QString>& number, const std::optional<QString>& date,
                                       const std::optional<QString>& cvc)
{
    markField(*m_numberTextField, number);
    markField(*m_dateTextField, date);
    markField(*m_cvcTextField, cvc);
}

std::optional<QString> BRMCardFieldInputView::problem() const
{
    const auto found = std::ranges::find_if(m_problems, &std::optional<QString>::has_value);
    return found == m_problems.end() ? std::nullopt : *found;
}

bool BRMCardFieldInputView::isFirstResponder() const
{
    // The row counts as focused when an input inside it has the focus.
    return ui::firstResponderIn(this) != nullptr;
}

bool BRMCardFieldInputView::becomeFirstResponder()
{
    expandNumber();
    return m_numberTextField->becomeFirstResponder();
}

bool BRMCardFieldInputView::resignFirstResponder()
{
    return ui::endEditing(this, false);
}

void BRMCardFieldInputView::layoutSubviews()
{
    const int left = m_config.fromIconsToNumberFieldMargin;
    // Expanded, the number takes all the width after the margin; collapsed, it takes 60.
    const int numberWidth = m_details.between(width() - left, collapsedNumberWidth);
    m_numberTextField->setGeometry(left, 0, numberWidth, height());

    const int centredDateX = (width() - dateWidth) / 2 + m_dateFieldCenterOffset;
    // The date is centred unless that would bring it closer than 8 to the collapsed number. With a
    // left margin of 12 and no offset, a width of 300 gives 118, while a width of 200 gives 68, so
    // the minimum of 12 + 60 + 8 = 80 wins.
    const int dateX = std::max(centredDateX, left + collapsedNumberWidth + leastGap);
    const int cvcX = width() - m_config.rightIconMargin - cvcWidth;
    // Expanded, the shift is the full distance from the date to the right edge: at width 300 with
    // the date at 118 it is 182, which puts the date at 300, just out of view, and the CVC beyond
    // it. Collapsed, it is 0. Both inputs share it and so keep their distance while sliding.
    const int shift = m_details.between(width() - dateX, 0);
    m_dateTextField->setGeometry(dateX + shift, 0, dateWidth, height());
    m_cvcTextField->setGeometry(cvcX + shift, 0, cvcWidth, height());
}

std::array<ui::TextField*, 3> BRMCardFieldInputView::textFields() const
{
    // This order is also that of m_problems, and it decides which problem is reported first.
    return {m_numberTextField, m_dateTextField, m_cvcTextField};
}

std::size_t BRMCardFieldInputView::indexOf(const ui::TextField& field) const
{
    const auto fields = textFields();
    // The field must be one of the three inputs: for another one the index would be 3, past the
    // end of m_problems.
    return static_cast<std::size_t>(std::ranges::find(fields, &field) - fields.begin());
}

QString BRMCardFieldInputView::description(const ui::TextField& field) const
{
    return &field == m_dateTextField ? m_config.datePlaceholder : QString();
}

QString BRMCardFieldInputView::placeholder(const ui::TextField& field) const
{
    if (&field == m_numberTextField) {
        return m_config.numberPlaceholder;
    }
    return &field == m_dateTextField ? m_config.datePlaceholder : m_config.cvcPlaceholder;
}

void BRMCardFieldInputView::applyModes()
{
    m_numberTextField->shouldShowPasteMenuItem = !m_config.preferredShouldSuggestPasteNumber;
    m_numberTextField->setUserInteractionEnabled(!m_config.secureModeEnabled);
    m_dateTextField->setUserInteractionEnabled(!m_config.secureModeEnabled);
    setTabStop(*m_numberTextField, !m_config.secureModeEnabled);
    // Needed even if the number neither opens nor closes, since the configuration also decides
    // which details are shown and can be reached by Tab.
    updateDetailsVisibility();
    if (m_config.secureModeEnabled) {
        collapseNumber(true);
    }
}

void BRMCardFieldInputView::installToolbar()
{
    auto toolbar = std::make_unique<CardFieldToolbar>(m_config, [this] { resignFirstResponder(); });
    for (ui::TextField* field : textFields()) {
        field->setInputAccessoryView(toolbar.get());
    }
    // The old toolbar is destroyed here, after the inputs have been given the new one, so they are
    // not left pointing at a deleted widget.
    m_toolbar = std::move(toolbar);
}

void BRMCardFieldInputView::updateDetailsVisibility()
{
    m_dateTextField->setVisible(m_details.isInSight() && m_config.extendedModeEnabled);
    m_cvcTextField->setVisible(m_details.isInSight() && m_config.needCVC);
    // Tab must not land on an input that is sliding away.
    setTabStop(*m_dateTextField, !expanded() && !m_config.secureModeEnabled);
    // Unlike the date, the CVC stays a tab stop in secure mode, where it is the one input that can
    // still be edited.
    setTabStop(*m_cvcTextField, !expanded());
}

} // namespace parvelo::design
