/*
 * Feeds texts to the mask and date formatters, both key by key and in one piece, and compares the
 * formatted text, the interruption flag and the message. A plain mask looks at the kind of each
 * character, while the date formatter also completes digits, refuses impossible ones and remembers
 * its previous text to tell typing from deletion and correction. That memory decides the outcome,
 * so the tests choose carefully between a fresh formatter and a shared one. The container cases
 * show how several formatters are tried in order.
 */
#include "kits/smart-fields/formatting/BRFLocalizable.h"
#include "kits/smart-fields/formatting/DateMaskFormatter.h"
#include "kits/smart-fields/formatting/FormattersFactory.h"
#include "kits/smart-fields/formatting/MaskFormatter.h"
#include "kits/smart-fields/formatting/SmartFieldFormatContainer.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace parvelo::fields {

namespace {

// Gives a new formatter on each call, because one that has refused a digit treats the next text
// differently.
std::shared_ptr<DateMaskFormatter> makeDateFormatter()
{
    return std::make_shared<DateMaskFormatter>(FormattersFactory().makeMaskFormatter("__.__.____"));
}

/// Types key by key at the end of the text; "<" is Backspace.
TextFormattingResult typeDate(const QString& keys)
{
    const auto formatter = makeDateFormatter();
    TextFormattingResult result;
    for (const QChar key : keys) {
        // Each key is added to the last output, as in a real input, not to the raw keys. For "12<"
        // the texts are "1", then "12" giving "12.", then "12" again after the dot is removed,
        // which now gives "1": deleting a separator takes the digit before it too.
        result = formatter->format(key == '<' ? result.formattedData.chopped(1) : result.formattedData + key);
    }
    return result;
}

TEST(MaskFormatter, AddsLiteralsAndStopsAtTheFirstMisfit)
{
    constexpr auto phone = "+7 (___) ___-__-__";
    // In these masks _ takes a digit, # a letter and ? any character. Literals are added as needed
    // or matched if typed, so in "79" the 7 is taken as the one of +7. "9.1" stops at the dot
    // because a digit is due there, and "a1" yields nothing, not even the leading literals. An
    // emoji fills one place although it is two QChars, and characters beyond the mask are cut.
    const struct {
        QString mask, text, expected;
    } cases[] = {
        {phone, "9123456789", "+7 (912) 345-67-89"},
        {phone, "+79123456789", "+7 (912) 345-67-89"},
        {phone, "79", "+7 (9"},
        {phone, "(912)", "+7 (912)"},
        {phone, "a1", ""},
        {"__.__.____", "9123456789", "91.23.4567"},
        {"__.__.____", "9.1", "9"},
        {"##-__", "ab12", "ab-12"},
        {"##-__", "a-12", "a"},
        {"?-?", "😀yz", "😀-y"},
        {"", "12", ""},
    };
    for (const auto& [mask, text, expected] : cases) {
        EXPECT_EQ(MaskFormatter(mask).format(text).formattedData, expected) << text.toStdString();
    }
}

TEST(DateMaskFormatter, CompletesAndRefusesDigitsWhileTyping)
{
    // A digit that cannot begin a day or month gets a zero in front: "79" becomes "07.09.". A
    // separator closes a single digit the same way, so "3." is "03.", but "0." stays "0" because
    // there is no day 00. The dot is added by itself after two digits, so one typed then is
    // swallowed, and a comma serves as well as a dot.
    const std::pair<QString, QString> cases[] = {
        {"12", "12."},
        {"12051990", "12.05.1990"},
        {"79", "07.09."},
        {"0.", "0"},
        {"3.", "03."},
        {"12.", "12."},
        {"12..", "12."},
        {"3.05.1985", "03.05.1985"},
        {"1.06.1990", "01.06.1990"},
        {"1.6.1990", "01.06.1990"},
        {"1.1.1990", "01.01.1990"},
        {"12.1.", "12.01."},
        {"12.0.", "12.0"},
        {"3,5,1985", "03.05.1985"},
        {"29022024", "29.02.2024"},
        {"29021900", "29.02.1900"},
        {"1205<", "12.0"},
        {"12<", "1"},
        {"12051<", "12.05."},
    };
    for (const auto& [keys, expected] : cases) {
        const auto result = typeDate(keys);
        EXPECT_EQ(result.formattedData, expected) << keys.toStdString();
        // Dropped separators are not refusals, so none of these inputs may raise the flag.
        EXPECT_FALSE(result.isInterrupted) << keys.toStdString();
    }
}

TEST(DateMaskFormatter, NamesWhatIsWrongWithEachRefusedDateAndKeepsTheText)
{
    const QString noSuchDay = "В этом месяце нет такого дня";
    const QString tooEarly = "Дата не может быть раньше 1900 года";
    const QString yearStart = "Год должен начинаться с 1 или 2";
    const QString dayRange = "День должен быть от 01 до 31";
    const QString monthRange = "Месяц должен быть от 01 до 12";
    // Two kinds of refusal differ in the text they leave. A digit that makes a part impossible is
    // not taken: "1213" stays at "12.1". A date whose parts are possible but which does not exist
    // or is too early keeps its whole text and gets a message, as "31.04." does.
    const std::pair<QString, TextFormattingResult> typed[] = {
        {"3104", TextFormattingResult::interrupted("31.04.", noSuchDay)},
        {"31021990", TextFormattingResult::interrupted("31.02.1990", noSuchDay)},
        {"29022023", TextFormattingResult::interrupted("29.02.2023", noSuchDay)},
        {"29021991", TextFormattingResult::interrupted("29.02.1991", noSuchDay)},
        {"29021992", TextFormattingResult::completed("29.02.1992")},
        {"01011890", TextFormattingResult::interrupted("01.01.1890", tooEarly)},
        {"12051090", TextFormattingResult::interrupted("12.05.1090", tooEarly)},
        {"35", TextFormattingResult::interrupted("3", dayRange)},
        {"00", TextFormattingResult::interrupted("0", dayRange)},
        {"1213", TextFormattingResult::interrupted("12.1", monthRange)},
        {"1200", TextFormattingResult::interrupted("12.0", monthRange)},
        // Nothing typed after a refused digit is taken, a separator no more than a digit, and its words stay.
        {"32.01.1990", TextFormattingResult::interrupted("3", dayRange)},
        {"321", TextFormattingResult::interrupted("3", dayRange)},
        {"1.13.1990", TextFormattingResult::interrupted("01.1", monthRange)},
        {"12.13.1990", TextFormattingResult::interrupted("12.1", monthRange)},
        {"12055", TextFormattingResult::interrupted("12.05.", yearStart)},
        {"010130", TextFormattingResult::interrupted("01.01.", yearStart)},
        {"0101302", TextFormattingResult::interrupted("01.01.", yearStart)},
        // Deleting ends the refusal.
        {"32<1", TextFormattingResult::completed("1")},
        {"12.13<3", TextFormattingResult::completed("12.03.")},
        {"32<3.01.1990", TextFormattingResult::completed("03.01.1990")},
        // A wrong day of a month that is kept refuses nothing that follows.
        {"31.4.1990", TextFormattingResult::interrupted("31.04.1990", noSuchDay)},
    };
    for (const auto& [keys, expected] : typed) {
        // Compares text, flag and message together, so a right text with the wrong message also
        // fails.
        EXPECT_EQ(typeDate(keys), expected) << keys.toStdString();
    }
    // Here the whole date comes in one call to a fresh formatter, as from a paste. It must be
    // completed and judged as it would be when typed.
    EXPECT_EQ(makeDateFormatter()->format("31.11.1990"), TextFormattingResult::interrupted("31.11.1990", noSuchDay));
    EXPECT_EQ(makeDateFormatter()->format("15.06.1990"), TextFormattingResult::completed("15.06.1990"));
    EXPECT_EQ(makeDateFormatter()->format("1.6.1990"), TextFormattingResult::completed("01.06.1990"));
    EXPECT_EQ(makeDateFormatter()->format("31.4.1990"), TextFormattingResult::interrupted("31.04.1990", noSuchDay));
    // A whole date is named by the part that can be no day or month, and kept as it came.
    EXPECT_EQ(makeDateFormatter()->format("32.01.1990"), TextFormattingResult::interrupted("32.01.1990", dayRange));
    EXPECT_EQ(makeDateFormatter()->format("00.01.1990"), TextFormattingResult::interrupted("00.01.1990", dayRange));
    EXPECT_EQ(makeDateFormatter()->format("12.13.1990"), TextFormattingResult::interrupted("12.13.1990", monthRange));
    // Several characters at once count as a paste even when the date is unfinished, so 00 is kept
    // here, whereas typing "1200" stops at "12.0".
    EXPECT_EQ(makeDateFormatter()->format("12.00."), TextFormattingResult::interrupted("12.00.", monthRange));
}

// After a refused digit, a text that is more than one key typed, or fewer characters, is the customer's correction:
// it is formatted as it comes.
TEST(DateMaskFormatter, TakesACorrectionAfterARefusedDigit)
{
    const QString dayRange = "День должен быть от 01 до 31";
    const struct {
        QString correction;
        TextFormattingResult expected;
    } cases[] = {
        {"01.01.1990", TextFormattingResult::completed("01.01.1990")},
        {"3.01.1990", TextFormattingResult::completed("03.01.1990")},
        // One digit put in place of the selected one.
        {"1", TextFormattingResult::completed("1")},
        {"", TextFormattingResult::completed("")},
        // A paste over the selected text; this one is no day either.
        {"35.01.", TextFormattingResult::interrupted("35.01.", dayRange)},
        {"39.01.1990", TextFormattingResult::interrupted("39.01.1990", dayRange)},
    };
    for (const auto& [correction, expected] : cases) {
        const auto formatter = makeDateFormatter();
        ASSERT_EQ(formatter->format("3"), TextFormattingResult::completed("3"));
        ASSERT_EQ(formatter->format("32"), TextFormattingResult::interrupted("3", dayRange));
        // A separator is one more key after the refused digit and must not lift the refusal, so
        // each correction starts from a formatter that is still refusing.
        ASSERT_EQ(formatter->format("3."), TextFormattingResult::interrupted("3", dayRange));
        EXPECT_EQ(formatter->format(correction), expected) << correction.toStdString();
    }
}

// A whole date put over another, as a paste over the selected text is, counts as no typing, and still comes out
// whole.
TEST(DateMaskFormatter, TakesAWholeDateInPlaceOfAnother)
{
    // The same formatter is used throughout, so each text is judged against the date before it and
    // not as a first input.
    const auto formatter = makeDateFormatter();
    ASSERT_EQ(formatter->format("12.05.1990").formattedData, "12.05.1990");
    EXPECT_EQ(formatter->format("3.5.1985"), TextFormattingResult::completed("03.05.1985"));
    // As copied from a line of a letter or a table's cell.
    EXPECT_EQ(formatter->format(" 1.6.1990\n"), TextFormattingResult::completed("01.06.1990"));
    EXPECT_EQ(formatter->format("\t07.11.1985 "), TextFormattingResult::completed("07.11.1985"));
    // One character shorter than the previous date, yet not taken for a deletion that spoils it.
    // An unfinished year is no error.
    EXPECT_EQ(formatter->format("03.05.198"), TextFormattingResult::completed("03.05.198"));
}

TEST(SmartFieldFormatContainer, PrefersTheFirstCompletedResult)
{
    const auto day = std::make_shared<MaskFormatter>("__");
    // The date formatter interrupts on 30 February, so the container goes on to the two-digit
    // mask, which completes with "30". In the next check no other formatter is left, and the
    // interrupted result is returned with its message.
    EXPECT_EQ(SmartFieldFormatContainer({makeDateFormatter(), day}).format("30.02."),
              TextFormattingResult::completed("30"));
    EXPECT_EQ(SmartFieldFormatContainer({makeDateFormatter()}).format("30.02."),
              TextFormattingResult::interrupted("30.02.", BRFLocalizable::Common::DateMonthError()));
    // Without formatters nothing is accepted: the text is emptied, and there is no message to
    // show.
    EXPECT_EQ(SmartFieldFormatContainer().format("1"), TextFormattingResult::interrupted("", std::nullopt));
}

TEST(BRFLocalizable, HasARussianTextForEveryKey)
{
    using namespace BRFLocalizable;
    for (const QString& text : {Common::Done(), Common::Next(), Validation::russianPhoneLengthError(),
                                Validation::russianPhoneOperatorsCodeError()}) {
        // front() needs a text that isn't empty, and each text has to begin with a Cyrillic letter
        // for this to pass.
        EXPECT_EQ(text.front().script(), QChar::Script_Cyrillic) << text.toStdString();
    }
}

} // namespace

} // namespace parvelo::fields
