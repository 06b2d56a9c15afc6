#include "platform/core/text/Digits.h"
#include "platform/core/text/Graphemes.h"
#include "platform/core/text/Regex.h"
#include "platform/core/text/StringFormat.h"
#include "platform/core/text/StringTable.h"
#include "tests/support/ConsoleMessages.h"

#include <gmock/gmock.h>

namespace parvelo {
namespace {

TEST(Graphemes, AreNeverSplit)
{
    const QString text = "и\u0306👨‍👩‍👧🇷🇺z";
    EXPECT_EQ(graphemeCount(text), 4);
    EXPECT_EQ(graphemeCount({}), 0);
    EXPECT_EQ(graphemePrefix(text, 1), "и\u0306");
    EXPECT_EQ(graphemeSuffix(text, 2), "🇷🇺z");
    EXPECT_EQ(graphemePrefix(text, 9), text);
}

TEST(Graphemes, AreCountedPastALimitOnlyAsFarAsItTakes)
{
    const QString family = "👨‍👩‍👧";
    const QString accented = QString("и") + QString(40, u'\u0306');
    for (const auto& [text, count, isLonger] : std::vector<std::tuple<QString, int, bool>>{
             {"abc", 3, false},
             {"abcd", 3, true},
             {family.repeated(3), 3, false},
             {family.repeated(4), 3, true},
             {accented.repeated(2) + "z", 3, false},
             {accented.repeated(3) + "z", 3, true},
             {QString(10'000'000, u'a'), 350, true},
             // Three characters, of which the first window ends inside the last flag's second half.
             {"👩🇷" + QString(9, u'\u1A1A') + "🇺🇺", 3, false},
             {"👩🇷" + QString(9, u'\u1A1A') + "🇺🇺z", 3, true},
         }) {
        EXPECT_EQ(hasMoreGraphemesThan(text, count), isLonger) << text.left(20).toStdString();
    }
}

TEST(Graphemes, AreBoundedInNumberAndSizeAsFarAsTheBoundsReach)
{
    const QString family = "👨‍👩‍👧";
    const QString largestFamily = "👨🏽‍👩🏽‍👧🏽‍👦🏽";
    const auto marked = [](int marks) { return u'a' + QString(marks, u'\u0301'); };
    for (const auto& [text, count, isBeyond] : std::vector<std::tuple<QString, int, bool>>{
             {"", 0, false},
             {"a", 0, true},
             {family.repeated(23), 23, false},
             {family.repeated(24), 23, true},
             {largestFamily.repeated(45), 45, false},
             {marked(31).repeated(45), 45, false},
             {marked(31).repeated(44) + marked(32), 45, true},
             {marked(32) + QString(100, u'a'), 45, true},
             {"ab" + marked(1'000'000), 3, true},
             {"👩🇷" + QString(9, u'\u1A1A') + "🇺🇺", 3, false},
             {QString(10'000'000, u'a'), 350, true},
         }) {
        EXPECT_EQ(hasMoreOrLargerGraphemesThan(text, count, 32), isBeyond) << text.left(20).toStdString();
    }
}

TEST(Regex, MatchesTheWholeText)
{
    EXPECT_TRUE(matchesWhole("ab", "a|ab"));
    EXPECT_TRUE(matchesWhole("яЖ", R"([\u0430-\u044F]\w)"));
    EXPECT_FALSE(matchesWhole("12\n", "^[0-9]+$"));
    EXPECT_FALSE(matchesWhole("ab", "a|b"));
    EXPECT_FALSE(matchesWhole("ab", "a)(b"));
}

TEST(Digits, AreAsciiOnly)
{
    EXPECT_EQ(digitsOnly("+7 (9٣9)"), "799");
    EXPECT_EQ(parseInteger("-12"), -12);
    for (const char* text : {"", "-", " 1", "1.0", "9223372036854775808"}) {
        EXPECT_EQ(parseInteger(text), std::nullopt) << text;
    }
}

TEST(StringFormat, NeverReadsAnArgumentAsAFormat)
{
    EXPECT_EQ(formatString("%@ и %ld, 5%% %@", {"%d", 7}), "%d и 7, 5% %@");
    EXPECT_EQ(formatString("%2$@ %1$02d", {5, "мин"}), "мин 05");
}

TEST(StringTable, ChoosesRussianPluralsAndFallsBackToTheKey)
{
    const StringTable table(
        Json::Object{{"days", Json::Object{{"one", "%d день"}, {"few", "%d дня"}, {"many", "%d дней"}}}});
    for (const QString expected :
         {"0 дней", "1 день", "4 дня", "5 дней", "11 дней", "22 дня", "101 день", "112 дней"}) {
        EXPECT_EQ(table.plural("days", expected.section(u' ', 0, 0).toInt()), expected);
    }
    EXPECT_EQ(table.text("absent"), "absent");

    const test::ConsoleMessages console;
    EXPECT_EQ(StringTable(ResourceBundle("Absent")).plural("days", 1), "days");
    EXPECT_EQ(console.linesWith("Absent").size(), 1);
}

} // namespace
} // namespace parvelo
