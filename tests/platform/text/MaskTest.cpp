/*
 * Checks how a mask formats text, extracts the value and keeps the caret, first on Mask itself and
 * then through the delegate attached to a field. The caret is written as a bar inside the expected
 * strings, so a single comparison covers both text and position. The delegate tests edit the field
 * as a user would, and their results depend on the edits made before, so the order of the steps
 * matters.
 */
#include "platform/ui/text/Mask.h"

#include "platform/ui/text/MaskedTextFieldDelegate.h"
#include "platform/ui/text/TextField.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace parvelo::ui {
namespace {

/// Reads "12|34" as the text "1234" with the caret in its middle.
CaretString withCaret(QString marked)
{
    // The position is taken before the bar is removed, because remove() changes the string in
    // place. Each input needs a bar; without one indexOf gives -1 as the caret.
    const auto caret = static_cast<int>(marked.indexOf(u'|'));
    return {marked.remove(u'|'), caret};
}

QString marked(CaretString text)
{
    return text.text.insert(text.caret, u'|');
}

QString marked(const TextInput& field)
{
    return marked({field.text(), field.caretPosition()});
}

TEST(MaskTest, FormatsAndCarriesTheCaret)
{
    struct Case {
        QString format, input, formatted, value;
        bool isComplete;
    };
    // Characters that fit no slot are dropped and literals stay out of the value. "12-34 567890|"
    // loses the dash, fills eight slots with 12345678 and has no room for 90. In "[099].[AA]" the
    // single digit of "1ab" is enough for a complete result, so the 9 slots may stay empty.
    const Case cases[] = {
        {"[0000] [0000]", "12345|", "1234 5|", "12345", false},
        {"[0000] [0000]", "1234|", "1234 |", "1234", false},
        {"[0000] [0000]", "12-34 567890|", "1234 5678|", "12345678", true},
        {"[0000] [0000]", "19|234 56", "19|23 456", "1923456", false},
        {"[0000] [0000]", "1234x|", "1234 |", "1234", false},
        {"[00][00]", "1٣2*3|", "123|", "123", false},
        {"+7 ([000])", "+7912|", "+7 (912)|", "912", true},
        {"[099].[AA]", "1ab|", "1.ab|", "1ab", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        const MaskResult result = Mask::of(c.format).apply(withCaret(c.input), true);
        EXPECT_EQ(marked(result.formatted), c.formatted);
        EXPECT_EQ(result.extractedValue, c.value);
        EXPECT_EQ(result.isComplete, c.isComplete);
    }
}

TEST(MaskTest, RefusesMalformedFormats)
{
    for (const char* format : {"[00", "00]", "[[0]]", "[0x]"}) {
        EXPECT_FALSE(Mask::compile(format)) << format;
    }
}

TEST(MaskTest, AffinityPrefersTheFormatThatChangesLeast)
{
    // The text "12.345" fits the first format unchanged, loses its dot in the second, and loses
    // digits as well in the third.
    const auto affinity = [](const char* format) { return Mask::of(format).apply(withCaret("12.345|")).affinity; };
    EXPECT_GT(affinity("[00].[000]"), affinity("[00000]"));
    EXPECT_GT(affinity("[00000]"), affinity("[000]"));
}

TEST(MaskedTextFieldDelegateTest, BackspaceGetsPastACompletedLiteral)
{
    TextField field;
    MaskedTextFieldDelegate formatter(u"[00]/[00]"_s);
    formatter.attach(field);

    field.insertText(u"12"_s);
    EXPECT_EQ(marked(field), "12/|");
    // The slash was added by the mask after the second digit, so two presses are needed to arrive
    // at "1|".
    field.deleteBackward();
    field.deleteBackward();
    EXPECT_EQ(marked(field), "1|");

    formatter.put(u"0327"_s, field);
    // Position 3 in "03/27" is just behind the slash. The deletion leaves the text as it was, yet
    // the caret must step over the literal, or further presses would stay stuck there.
    field.setCaretPosition(3);
    field.deleteBackward();
    EXPECT_EQ(marked(field), "03|/27");
}

TEST(MaskedTextFieldDelegateTest, TheListenerMaySwapTheMaskInMidEdit)
{
    TextField field;
    MaskedTextFieldDelegate formatter(u"[00000000]"_s);
    formatter.attach(field);
    QStringList values;
    // After a swap, the empty change at the end of the text formats it again under the new mask
    // and calls this listener from within itself. The comparison of formats ends that recursion
    // and logs the value on the inner call, so typing 4 before 1234 adds 41234 once.
    formatter.onFillMask = [&](TextInput& input, bool, const QString& value) {
        const QString format = value.startsWith(u'4') ? u"[00] [00] [00]"_s : u"[00000000]"_s;
        if (format == formatter.maskFormat()) {
            values << value;
            return;
        }
        formatter.setMaskFormat(format);
        formatter.changeCharacters(input, {static_cast<int>(input.text().size()), 0}, {});
    };

    formatter.put(u"1234"_s, field);
    field.setCaretPosition(0);
    field.insertText(u"4"_s);
    EXPECT_EQ(marked(field), "4|1 23 4");
    field.deleteBackward();
    EXPECT_EQ(marked(field), "|1234");
    EXPECT_EQ(values, QStringList({"1234", "41234", "1234"}));
}

} // namespace
} // namespace parvelo::ui
