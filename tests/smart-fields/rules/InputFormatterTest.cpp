/*
 * Runs the input formatters against a real text view, the way keys and pastes reach them. The
 * fixture routes the view's question whether a change may happen to the formatter under test, and
 * the tests then insert, select or delete and compare the resulting text, in the phone tests with
 * the caret as well. The affine mask delegate is the exception: it is given whole texts through
 * put and reports the value through a callback.
 */
#include "kits/design/editing/BRMNumberEditor.h"
#include "kits/smart-fields/formatting/AffineMaskTextFieldDelegate.h"
#include "kits/smart-fields/formatting/AmountInputFormatter.h"
#include "kits/smart-fields/formatting/CustomMaskFormatter.h"
#include "kits/smart-fields/formatting/RussianPhoneMaskFormatter.h"
#include "tests/support/Wait.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo::fields {

namespace {

constexpr auto wholeNumber = "+7 (912) 345-67-89";

class InputFormatterTest : public testing::Test {
protected:
    // The handler holds the formatter by reference, so the formatter must live through the last
    // edit made before the next call. Each call also replaces the text, which makes cases in a
    // loop independent of one another.
    void use(ITextInputFormatter& formatter, const QString& text = {})
    {
        view.setText(text);
        view.delegate.shouldChange = [this, &formatter](ui::TextRange range, const QString& replacement) {
            return formatter.textInput(view, range, replacement);
        };
    }

    // Runs the main loop before reading, so work that the edit left queued there is done by then.
    // The caret is compared with the length of the expected text.
    void expectTextWithCaretAtEnd(const QString& expected)
    {
        test::runMainLoop();
        EXPECT_EQ(view.text(), expected);
        EXPECT_EQ(view.caretPosition(), expected.size());
    }

    RussianPhoneMaskFormatter phone{"+7 (___) ___-__-__", "+7 "};
    ui::TextView view;
};

TEST_F(InputFormatterTest, PhoneTakesANumberInTheFormsPeopleWriteItTypedOrPasted)
{
    // Eleven digits beginning with 8 or 7 lose that first digit to the prefix. Ten digits are
    // taken as they are, even when the first is 8: "8912345678" becomes (891) 234-56-78.
    const std::pair<QString, QString> cases[] = {
        {"89123456789", wholeNumber},          {"8 (912) 345-67-89", wholeNumber}, {"+79123456789", wholeNumber},
        {"79123456789", wholeNumber},          {"9123456789", wholeNumber},        {wholeNumber, wholeNumber},
        {"+7 912 345 67 89", wholeNumber},     {"+7 912 345 6789", wholeNumber},   {"+7 912 34567 89", wholeNumber},
        {"912 345 67 89", wholeNumber},        {"8 912 345-67-89", wholeNumber},   {"8912345678", "+7 (891) 234-56-78"},
        {"88001234567", "+7 (800) 123-45-67"}, {"+7 912 34", "+7 (912) 34"},
    };
    for (const auto& [number, expected] : cases) {
        SCOPED_TRACE(number.toStdString());
        use(phone, "+7 ");
        view.insertText(number);
        expectTextWithCaretAtEnd(expected);

        // The same number again, key by key with its spaces and brackets. The text on the way can
        // group differently: "89123456789" passes through +7 (891) 234-56-78, and its last digit
        // has to regroup it into +7 (912) 345-67-89.
        use(phone, "+7 ");
        for (const QChar key : number) {
            view.insertText(key);
        }
        expectTextWithCaretAtEnd(expected);
    }
}

TEST_F(InputFormatterTest, PastedDigitsOfAPartOfANumberGoWhereTheSelectionWas)
{
    use(phone, wholeNumber);
    // Positions 4 to 7 are the digits 912 between the brackets.
    view.select(4, 7);
    view.insertText("(800)");
    test::runMainLoop();
    EXPECT_EQ(view.text(), "+7 (800) 345-67-89");
    // The caret stands right after the inserted 800, before the closing bracket, not at the end of
    // the text.
    EXPECT_EQ(view.caretPosition(), 7);
}

TEST_F(InputFormatterTest, WholeNumberReplacesTheOneThatIsThere)
{
    use(phone, "+7 (900) 000-00-00");
    // The caret is inside the old number, yet eleven pasted digits make a whole number and take
    // the place of the old one instead of being merged into it.
    view.setCaretPosition(5);
    view.insertText("89123456789");
    expectTextWithCaretAtEnd(wholeNumber);
}

TEST_F(InputFormatterTest, PhoneFollowsTypingAndNeverLosesItsPrefix)
{
    use(phone, "+7 ");
    // Eleven digits for ten places, and the first is not a 7 or 8 that could be dropped, so the
    // last 0 finds no room.
    for (const QChar digit : QString("91234567890")) {
        view.insertText(digit);
    }
    expectTextWithCaretAtEnd(wholeNumber);

    view.performAction(ui::EditAction::selectAll);
    view.deleteBackward();
    expectTextWithCaretAtEnd("+7 ");

    view.insertText("9");
    view.deleteBackward();
    // One press more than there are digits: it must not eat into the prefix.
    view.deleteBackward();
    expectTextWithCaretAtEnd("+7 ");
}

TEST_F(InputFormatterTest, CustomMaskTransformsWhatIsInsertedStepByStep)
{
    using Step = CustomMaskFormatterConfiguration;
    // The steps run in the order given. In the first case Ё is dropped, since it lies outside the
    // range from А to я, while the spaces and the digit stay. In the last one "ACB" is lowered to
    // "acb" before the set is applied, which leaves "ab"; the capitals themselves are not in the
    // set.
    const struct {
        std::vector<Step> steps;
        QString inserted, expected;
    } cases[] = {
        {{Step::language(Step::Language::cyrillic)}, "Ёлка tree 1", "лка  1"},
        {{Step::language(Step::Language::latin), Step::capitalization(Step::Capitalization::upper)}, "жq", "Q"},
        {{Step::capitalization(Step::Capitalization::lower), Step::allowCharacters(CharacterSet::of("ab"))},
         "ACB",
         "ab"},
    };
    for (const auto& [steps, inserted, expected] : cases) {
        CustomMaskFormatter formatter("??????????", steps);
        use(formatter);
        view.insertText(inserted);
        EXPECT_EQ(view.text(), expected);
    }
}

TEST_F(InputFormatterTest, AmountIsGroupedByItsEditor)
{
    AmountInputFormatter amount(
        std::make_shared<design::BRMNumberEditor>(design::BRMNumberEditor::Format{.groupingSeparator = "'"}));
    use(amount);
    view.insertText("12345");
    EXPECT_EQ(view.text(), "12'345");
}

TEST_F(InputFormatterTest, AffineDelegateTakesTheBestFormatAndThePrimaryOnATie)
{
    AffineMaskTextFieldDelegate delegate("[00]-[00]");
    // "1234" fits the dash and the slash format equally well, so the primary one wins, while the
    // slash in "12/34" tips the choice. For "ab12" the two letter formats tie, and the earlier one
    // in this list is taken.
    delegate.setAffineFormats({"[00]/[00]", "[AA] [00]", "[AA]:[00]"});
    std::optional<QString> completedValue;
    // An incomplete text clears the value, so after the loop it can only come from a complete one.
    delegate.onFillMask = [&](ui::TextInput&, bool complete, const QString& value) {
        completedValue = complete ? std::optional(value) : std::nullopt;
    };

    const std::pair<QString, QString> cases[] = {
        {"12", "12"}, {"1234", "12-34"}, {"12/34", "12/34"}, {"ab12", "ab 12"}};
    for (const auto& [text, expected] : cases) {
        delegate.put(text, view);
        EXPECT_EQ(view.text(), expected);
    }
    // The value of the last case leaves out the space that the mask put into the text.
    EXPECT_EQ(completedValue, "ab12");
}

} // namespace

} // namespace parvelo::fields
