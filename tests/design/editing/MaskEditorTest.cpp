/*
 * Edits text fields and text views through a mask and checks the text and the caret after the
 * edit. addMasked() routes an input's shouldChange to the shared editor, which writes the reshaped
 * text into the input itself and returns the answer for the delegate. One test calls the editor
 * directly to change masks, and the last checks the plain string conversions with no input at all.
 */
#include "kits/design/editing/BRMMaskEditor.h"
#include "platform/ui/text/TextField.h"
#include "platform/ui/text/TextView.h"
#include "tests/platform/text/TextScreenFixture.h"

#include <gtest/gtest.h>

namespace parvelo::design {

namespace {

// Underscores are the places to fill and the other characters are literals, among them the 7,
// which is therefore not part of the raw number.
const QString phoneMask = "+7 (___) ___-__-__";
const QString fullPhone = "+7 (912) 345-67-89";

class MaskEditorTest : public test::TextScreenFixture {
protected:
    template <class Input = ui::TextField>
    Input* addMasked()
    {
        auto* input = add<Input>();
        // The lambda refers to the fixture's editor and to the input, so both have to be alive
        // whenever the input is edited.
        input->delegate.shouldChange = [this, input](ui::TextRange range, const QString& replacement) {
            return editor.shouldChangeCharactersInRange(range, replacement, *input, phoneMask);
        };
        input->becomeFirstResponder();
        return input;
    }

    BRMMaskEditor editor;
};

TEST_F(MaskEditorTest, LiteralsAppearOnTypingButNotOnDeleting)
{
    auto* field = addMasked();
    QStringList reported;
    field->delegate.didChange = [&] { reported << field->text(); };

    host.type("9123");
    host.press(Qt::Key_Backspace);
    host.press(Qt::Key_Backspace);

    // The third digit completes its group and brings ") " with it. Deleting the 3 takes those
    // literals away as well, leaving "+7 (912". Each of the six key presses is reported once.
    EXPECT_EQ(reported, QStringList({"+7 (9", "+7 (91", "+7 (912) ", "+7 (912) 3", "+7 (912", "+7 (91"}));
}

TEST_F(MaskEditorTest, EditsKeepTheShapeAndPlaceTheCaret)
{
    // A selection is a start and a length. Inserting 0 at 5 pushes the digits along and drops the
    // last one; Backspace at 9 skips ") " and removes the 2. Text that does not fit the mask, such
    // as "+7 (9a2", refuses typing, while text that is too long can still be shortened.
    const struct {
        QString before;
        ui::TextRange selection;
        QString typed; // Empty for Backspace.
        QString after;
        int caret;
    } cases[] = {
        {fullPhone, {18, 0}, "1", fullPhone, 18},
        {fullPhone, {5, 0}, "0", "+7 (901) 234-56-78", 6},
        {fullPhone, {2, 0}, "5", "+7 (591) 234-56-78", 5},
        {"+7 (912) 345", {12, 0}, "a", "+7 (912) 345-", 13},
        {fullPhone, {9, 0}, "", "+7 (913) 456-78-9", 6},
        {"+7 (912) ", {9, 0}, "", "+7 (91", 6},
        {fullPhone, {4, 3}, "800", "+7 (800) 345-67-89", 7},
        {fullPhone, {4, 3}, "", "+7 (345) 678-9", 0},
        {fullPhone, {9, 3}, "0", "+7 (912) 067-89", 10},
        {fullPhone, {0, 4}, "", fullPhone, 0},
        {"+7 (", {4, 0}, "9161234567", "+7 (916) 123-45-67", 18},
        {"+7 (", {4, 0}, "79", "+7 (79", 6},
        {"+7 (9a2", {7, 0}, "1", "+7 (9a2", 7},
        {fullPhone + "00", {20, 0}, "1", fullPhone + "00", 20},
        {fullPhone + "00", {20, 0}, "", fullPhone + "0", 19},
    };
    for (ui::TextInput* input : std::initializer_list<ui::TextInput*>{addMasked(), addMasked<ui::TextView>()}) {
        for (const auto& edit : cases) {
            SCOPED_TRACE((edit.before + " <- " + edit.typed).toStdString());
            input->setText(edit.before);
            input->setSelectedRange(edit.selection);
            // Both calls go through the input's own editing path, so shouldChange is asked just as
            // for a key press.
            edit.typed.isEmpty() ? input->deleteBackward() : input->insertText(edit.typed);
            settle();
            EXPECT_EQ(input->text(), edit.after);
            EXPECT_EQ(input->caretPosition(), edit.caret);
        }
    }
}

TEST_F(MaskEditorTest, TheDeleteKeyBeforeALiteralTakesTheNextDigit)
{
    auto* field = addMasked();
    field->setText(fullPhone);
    // Position 7 lies between the 2 and the bracket. Delete passes over ") " and removes the 3, so
    // the digits after it move up and the caret stays.
    field->setCaretPosition(7);

    host.press(Qt::Key_Delete);

    EXPECT_EQ(field->text(), "+7 (912) 456-78-9");
    EXPECT_EQ(field->caretPosition(), 7);
}

TEST_F(MaskEditorTest, TheCaretSurvivesAListenerThatSetsTheTextAgain)
{
    auto* field = addMasked();
    // The listener writes the same text back during the edit. The caret must still end behind the
    // inserted 0, at 6.
    field->delegate.didChange = [&] { field->setText(QString(field->text())); };
    field->setText(fullPhone);
    field->setCaretPosition(5);

    field->insertText("0");
    settle();

    EXPECT_EQ(field->caretPosition(), 6);
}

TEST_F(MaskEditorTest, ANewMaskRegroupsTheTextUnlessItCannotHoldIt)
{
    auto* field = add<ui::TextField>();
    field->setText("12 34");

    // The arguments are the old mask and then the new one. The edit makes five digits: "___" holds
    // three, so nothing changes, while "___-___" holds six and gives "123-45".
    editor.shouldChangeCharactersInRange({5, 0}, "5", *field, "__ __", "___");
    EXPECT_EQ(field->text(), "12 34");
    editor.shouldChangeCharactersInRange({5, 0}, "5", *field, "__ __", "___-___");
    EXPECT_EQ(field->text(), "123-45");

    // The caret follows what was typed, not where the new mask would have put the old text's literals.
    field->setText("12 34");
    field->setCaretPosition(3);
    editor.shouldChangeCharactersInRange({3, 0}, "5", *field, "__ __", "___-___");
    settle();
    EXPECT_EQ(field->text(), "125-34");
    EXPECT_EQ(field->caretPosition(), 4);
}

TEST(MaskConversionTest, ConvertsAndChecksTexts)
{
    const BRMMaskEditor editor;
    // The leading 7 is matched with the literal 7, so only the 9 fills a place. In the table
    // above, the same "79" typed after "+7 (" fills two places.
    EXPECT_EQ(editor.maskedStringFromString("79", phoneMask), "+7 (9");
    // An underscore takes the asterisk and the digit, and conversion ends at the x, so the 2 is
    // lost.
    EXPECT_EQ(editor.maskedStringFromString("*1x2", "____"), "*1");
    EXPECT_EQ(editor.maskedStringFromString("я!7", "#-?-_"), "я-!-7");
    EXPECT_EQ(editor.maskedStringFromString("abc", ""), "abc");
    EXPECT_EQ(editor.rawStringFromString(fullPhone, phoneMask), "9123456789");
    EXPECT_TRUE(editor.isTextConfirmMask(fullPhone, phoneMask));
    EXPECT_FALSE(editor.isTextConfirmMask("+7 (912) 345", phoneMask));
    // The last argument, when false, lets an unfinished text pass. Its literals must still match,
    // so "+8" fails.
    EXPECT_TRUE(editor.isTextConfirmMask("+7 (912) 345", phoneMask, false));
    EXPECT_FALSE(editor.isTextConfirmMask("+8 (912", phoneMask, false));
}

} // namespace

} // namespace parvelo::design
