/*
 * Types into a text field whose changes go through a number editor, and checks digit grouping,
 * decimals, limits and the caret. attach() connects the two: the editor writes the regrouped text
 * itself, and the field is left to report the change. Conversion between text and numbers is
 * checked without a field.
 */
#include "kits/design/editing/BRMNumberEditor.h"
#include "platform/ui/text/TextField.h"

#include <gtest/gtest.h>

namespace parvelo::design {

namespace {

// Both objects are captured by reference, so the editor must outlive any editing of the field.
void attach(const BRMNumberEditor& editor, ui::TextField& field)
{
    field.delegate.shouldChange = [&](ui::TextRange range, const QString& replacement) {
        return editor.shouldChangeCharactersIn(field, range, replacement);
    };
}

TEST(NumberEditorTest, EditsRegroupTheAmountAndPlaceTheCaret)
{
    // This is the largest signed 64-bit value, 25 characters with its spaces. One more digit would
    // overflow and is refused.
    const QString largest = "9 223 372 036 854 775 807";
    // Inserting 9 after the 1 of "123" gives "1 923" with the caret at 3, past the new space. A
    // point becomes a comma and gets a leading zero. A third decimal is refused, and a pasted
    // "12345,678" is refused whole, not shortened.
    const struct {
        QString minusSign;
        QString before;
        int caretBefore;
        QString typed; // Empty for Backspace.
        QString after;
        int caret;
    } cases[] = {
        {"", "123", 3, "4", "1 234", 5},
        {"", "1 234", 5, "", "123", 3},
        {"", "123", 1, "9", "1 923", 3},
        {"", "", 0, ".", "0,", 2},
        {"", "0", 1, "5", "5", 1},
        {"", "1,25", 4, "7", "1,25", 4},
        {"", "12", 2, "x", "12", 2},
        {"", "", 0, "-", "", 0},
        {"", "7", 1, "", "", 0},
        {"", "", 0, "12345,678", "", 0},
        {"", "", 0, "12345.67", "12 345,67", 9},
        {"", largest, 25, "0", largest, 25},
        {"-", "", 0, "-", "-", 1},
        {"-", "-", 1, ",", "-0,", 3},
        {"-", "-123", 4, "4", "-1 234", 6},
    };
    for (const auto& edit : cases) {
        SCOPED_TRACE((edit.before + " <- " + edit.typed).toStdString());
        const BRMNumberEditor editor({.minusSign = edit.minusSign});
        ui::TextField field;
        attach(editor, field);
        int changes = 0;
        // The counter is in place before setText(), so it also shows that setting the text from
        // code reports nothing.
        field.delegate.didChange = [&] { ++changes; };
        field.setText(edit.before);
        field.setCaretPosition(edit.caretBefore);

        edit.typed.isEmpty() ? field.deleteBackward() : field.insertText(edit.typed);

        EXPECT_EQ(field.text(), edit.after);
        EXPECT_EQ(field.caretPosition(), edit.caret);
        EXPECT_EQ(changes, edit.before == edit.after ? 0 : 1);
    }
}

TEST(NumberEditorTest, KeepsToTheAvailableRangeAndTheMaximum)
{
    BRMNumberEditor editor;
    editor.setMaximalIntegerPartValue(9999);
    ui::TextField field;
    field.setText("до 999 ₽");

    // The first range is the part open to editing, here the "999". An insertion at 1 lies outside
    // it and is ignored; one at 6 is at its end and is accepted.
    editor.shouldChangeCharactersIn(field, {3, 3}, {1, 0}, "1");
    editor.shouldChangeCharactersIn(field, {3, 3}, {6, 0}, "9");
    EXPECT_EQ(field.text(), "до 9 999 ₽");
    EXPECT_EQ(field.caretPosition(), 8);

    // The open part is now five characters long because of the space. 99 999 would exceed the
    // maximum, so the text stays.
    editor.shouldChangeCharactersIn(field, {3, 5}, {8, 0}, "9");
    EXPECT_EQ(field.text(), "до 9 999 ₽");
}

TEST(NumberEditorTest, ConvertsBetweenTextAndNumber)
{
    const BRMNumberEditor editor({.minusSign = "−"});
    // The same digits mean kopecks here and whole units in the formatting check below.
    EXPECT_EQ(editor.rawValueFor("−12 345,67"), Decimal::fromKopecks(-1234567));
    EXPECT_EQ(editor.rawValueFor("12,"), Decimal(12));
    for (const char* text : {"", "−", "1e5", "1,2,3"}) {
        EXPECT_EQ(editor.rawValueFor(text), std::nullopt) << text;
    }
    EXPECT_EQ(editor.formattedStringFor(-1234567), "−1 234 567");
}

} // namespace

} // namespace parvelo::design
