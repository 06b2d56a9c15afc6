/*
 * Applies an edit to a masked text, such as a card number in groups. The range is translated into
 * raw characters with the current mask, the raw text is changed, and the result is masked again
 * with the new one. The editor then writes text and caret into the input itself, so it mostly
 * answers false to keep the input from applying the edit a second time. It holds no state, so one
 * editor can serve several inputs.
 */
#include "kits/design/editing/BRMMaskEditor.h"

#include "kits/design/editing/MaskNotation.h"
#include "kits/design/editing/RangeExists.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/text/TextView.h"

#include <QPointer>
#include <algorithm>
#include <optional>

namespace parvelo::design {

using namespace mask_notation;

namespace {

struct Edit {
    ui::TextRange range;
    QString replacement;
    // Reads the text as it stands; `newMask` formats the result. They differ when the edit changes
    // the grouping.
    QString currentMask;
    QString newMask;
};

struct Outcome {
    QString text;
    /// None leaves the caret at the end.
    std::optional<int> caret;
};

/// The Delete key before a literal means the next entered character, not the previous one as Backspace does.
ui::TextRange intendedRange(ui::TextRange range, const ui::TextInput& input, const QString& mask)
{
    // A caret at the start of the range tells Delete from Backspace, where it stands at the end.
    const bool isForwardDeletion = !range.isEmpty() && input.selectedRange() == ui::TextRange{range.location, 0};
    while (isForwardDeletion && range.end() <= mask.size()
           && placeholderCount(mask.mid(range.location, range.length)) == 0) {
        // In "1234 5678" with the caret at 4, the range first covers the space alone and grows by
        // one to take the 5.
        ++range.length;
    }
    return range;
}

/// Counted over the mask that the text before the edit was made with: the new mask may group the digits before the
/// caret otherwise, as the card number's does once it grows past sixteen digits.
int rawCaretAfter(const Edit& edit, ui::TextRange replaced)
{
    if (!edit.range.isEmpty() && edit.replacement.isEmpty()) {
        return replaced.location;
    }
    // Typing a digit at 5 in "1234 5678" gives 4 placeholders before the caret plus 1, so 5 raw
    // characters.
    return placeholderCount(edit.currentMask.left(edit.range.location)) + static_cast<int>(edit.replacement.size());
}

std::optional<Outcome> outcomeOf(const Edit& edit, const QString& text)
{
    if (!rangeExists(text, edit.range) || edit.range.location > edit.currentMask.size()) {
        return std::nullopt;
    }
    const bool isDeleting = !edit.range.isEmpty();
    const ui::TextRange replaced = rawRange(edit.range, edit.currentMask);
    QString raw = rawText(text, edit.currentMask);
    // Measured before the edit: a raw text longer than the new mask takes no insertion, but a
    // selected part can still be deleted or replaced.
    const bool isOverfull = raw.size() > placeholderCount(edit.newMask);
    if ((isOverfull && !isDeleting) || !rangeExists(raw, replaced)) {
        return std::nullopt;
    }
    raw.replace(replaced.location, replaced.length, edit.replacement);

    // Typing the fourth digit of a number in groups of four gives "1234 " with the space, while
    // deleting the fifth gives "1234" without it.
    const Ending ending = isDeleting ? Ending::afterLastCharacter : Ending::afterFollowingLiterals;
    Outcome outcome{maskedText(raw, edit.newMask, ending, text)};
    if (edit.range.location != text.size()) {
        // The caret belongs after the raw characters before it, so masking just those gives its
        // place, literals included.
        const QString beforeCaret = maskedText(raw.left(rawCaretAfter(edit, replaced)), edit.newMask, ending, text);
        outcome.caret = static_cast<int>(beforeCaret.size());
    }
    return outcome;
}

/// The caret is set once more afterwards, because a listener that sets the same text again sends it to the end.
void placeCaret(ui::TextInput& input, int caret)
{
    DispatchQueue::main().async(ifAlive(&input, [&input, caret, text = input.text()] {
        // The caret is put back only if the text is unchanged and something sent it to the end, so
        // a later edit or a caret moved elsewhere is left alone.
        if (input.text() == text && input.selectedRange().location == text.size()) {
            input.setCaretPosition(caret);
        }
    }));
    input.setCaretPosition(caret);
}

void show(const Outcome& outcome, const QPointer<ui::TextInput>& input)
{
    // A text view reports the change before its caret is placed, other inputs after it; either way
    // it is reported once.
    const bool reportsBeforeCaret = dynamic_cast<ui::TextView*>(input.data()) != nullptr;
    input->setText(outcome.text);
    // Setting the text or reporting it can run listeners that destroy the input, so the pointer is
    // tested before each further step.
    if (input && reportsBeforeCaret) {
        input->sendEditingChanged();
    }
    if (input && outcome.caret) {
        placeCaret(*input, *outcome.caret);
    }
    if (input && !reportsBeforeCaret) {
        input->sendEditingChanged();
    }
}

} // namespace

bool BRMMaskEditor::shouldChangeCharactersInRange(ui::TextRange range, const QString& replacement, ui::TextInput& input,
                                                  const QString& currentMask, const QString& newMask) const
{
    if (!rangeExists(input.text(), range)) {
        return false;
    }
    // The mask says nothing about characters beyond its end, so the input removes or replaces them
    // itself.
    if (range.location >= currentMask.size() && !range.isEmpty()) {
        return true;
    }
    const Edit edit{intendedRange(range, input, currentMask), replacement, currentMask, newMask};
    if (const auto outcome = outcomeOf(edit, input.text())) {
        show(*outcome, &input);
    }
    // Also the answer when there is no outcome: a refused edit leaves the input as it was.
    return false;
}

bool BRMMaskEditor::shouldChangeCharactersInRange(ui::TextRange range, const QString& replacement, ui::TextInput& input,
                                                  const QString& mask) const
{
    return shouldChangeCharactersInRange(range, replacement, input, mask, mask);
}

QString BRMMaskEditor::rawStringFromString(const QString& text, const QString& mask) const
{
    return rawText(text, mask);
}

QString BRMMaskEditor::maskedStringFromString(const QString& raw, const QString& mask) const
{
    return maskedText(raw, mask, Ending::afterFollowingLiterals, {});
}

int BRMMaskEditor::maxRawCharactersNumberForMask(const QString& mask) const
{
    return placeholderCount(mask);
}

bool BRMMaskEditor::isTextConfirmMask(const QString& text, const QString& mask) const
{
    return isTextConfirmMask(text, mask, true);
}

bool BRMMaskEditor::isTextConfirmMask(const QString& text, const QString& mask, bool checkLenght) const
{
    if (checkLenght && text.size() != mask.size()) {
        return false;
    }
    // Just the common length is compared, so without the length check the beginning of a fitting
    // text passes, and an empty text passes any mask.
    const qsizetype length = std::min(text.size(), mask.size());
    return std::equal(text.begin(), text.begin() + length, mask.begin(), fits);
}

} // namespace parvelo::design
