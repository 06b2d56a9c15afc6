/*
 * Checks the rules behind the card field without any user interface: type from prefix, validity,
 * display mask, masking of saved numbers and expiry. Most tests run a table of inputs and print
 * the failing one. The type found from the first digits also governs which lengths are valid and
 * how digits are grouped, so a change to the prefixes can show up in several tables.
 */
#include "kits/design/card-field/BRMCardInfo.h"
#include "kits/design/card-field/BRMCardNumberUtils.h"
#include "kits/design/card-field/ExpiryDate.h"

#include <gtest/gtest.h>

namespace parvelo::design {

using Rules = BRMCardNumberUtils;

TEST(CardNumberRules, TheFirstDigitsTellTheType)
{
    using enum BRMCardType;
    // A leading space is not skipped. "220" stays undetermined because the fourth digit decides:
    // 2200 and 2204 are mir, 2205 is masterCard.
    const std::pair<QString, BRMCardType> cases[] = {
        {"", unknown},  {" 4", unknown},       {"9", unknown}, {"3", mir},    {"4", visa},         {"5", masterCard},
        {"6", maestro}, {"220", undetermined}, {"2200", mir},  {"2204", mir}, {"2205", masterCard}};
    for (const auto& [number, type] : cases) {
        EXPECT_EQ(Rules::cardType(number), type) << qPrintable(number);
    }
}

TEST(CardNumberRules, AValidNumberHasTheRightLengthPrefixAndChecksum)
{
    // Several refused numbers pass the Luhn check, so another rule must stop them:
    // 60000000000000004 (6 + 4 = 10) fails for its 17 digits, 9000000000000001 (9 + 1 = 10) for
    // its prefix.
    const std::pair<QString, bool> cases[] = {
        {"4111111111111111", true},   {"4111111111111112", false},  {"4111 1111 1111 1111", false},
        {"60000000000000004", false}, {"600000000000000007", true}, {"6000000000000000004", true},
        {"9000000000000001", false},  {"4*00000000000002", false},  {"", false}};
    for (const auto& [number, isValid] : cases) {
        EXPECT_EQ(Rules::isValid(number), isValid) << qPrintable(number);
    }
    // This check takes spaces and ignores the checksum, unlike isValid.
    EXPECT_TRUE(Rules::lenghtAndTypeCheck("4111 1111 1111 1112"));
}

TEST(CardNumberRules, TheTypeAndLengthChooseTheMask)
{
    const QString ungrouped(28, u'_');
    const QString groupsOfFour = "____ ____ ____ ____";
    const QString eightAndEleven = "________ ___________";
    // Mir and maestro change their grouping at the seventeenth digit; visa and masterCard keep
    // groups of four however long the input gets.
    const std::pair<QString, QString> cases[] = {
        {"", ungrouped},
        {"9", ungrouped},
        {" 4", ungrouped},
        {"2", groupsOfFour},
        {"2205000000000000000", groupsOfFour},
        {"41111111111111111111", groupsOfFour},
        {"5", groupsOfFour},
        {"2200000000000000", groupsOfFour},
        {"22000000000000000", eightAndEleven},
        {"6000000000000000", groupsOfFour},
        {"60000000000000000", eightAndEleven},
        {"30000000000000000", eightAndEleven},
    };
    for (const auto& [number, mask] : cases) {
        EXPECT_EQ(Rules::inputMask(number), mask) << qPrintable(number);
    }
    // Doubling starts at the second digit from the right: "18" gives 2 + 8 = 10 and passes, "81"
    // gives 7 + 1 = 8 and fails.
    for (const char* number : {"", "0", "18", "4111111111111111"}) {
        EXPECT_TRUE(Rules::luhnCheck(number)) << number;
    }
    EXPECT_FALSE(Rules::luhnCheck("81"));
}

TEST(CardNumberRules, MaskingKeepsTheFirstSixAndTheLastFour)
{
    EXPECT_EQ(Rules::masked("4111222233334444"), "411122******4444");
    // Spaces keep their places and do not count towards the six and four. Ten digits, as below,
    // leave nothing in between to hide.
    EXPECT_EQ(Rules::masked("4111 2222 3333 4444"), "4111 22** **** 4444");
    EXPECT_EQ(Rules::masked("4111222233"), "4111222233");
}

TEST(CardInfo, ASavedNumberHidesItsLeadingDigitsOnRequest)
{
    BRMCardInfo card;
    card.setPlainNumber("4111 22** **** 4444");
    EXPECT_EQ(card.formattedNumber(), "**** **** **** 4444");
    card.shouldMaskBin = false;
    EXPECT_EQ(card.formattedNumber(), "4111 22** **** 4444");
}

TEST(ExpiryDate, ACardIsGoodThroughItsLastMonth)
{
    const std::pair<QString, bool> cases[] = {{"12/26", true},  {"01/27", true},  {"11/26", false}, {"12/25", false},
                                              {"13/27", false}, {"00/27", false}, {"1/27", false},  {"12/**", false}};
    for (const auto& [text, isGood] : cases) {
        const auto date = ExpiryDate::parse(text);
        // The day is the last of December 2026, so 12/26 is still good. The null test comes first
        // because unreadable text gives no date to ask.
        EXPECT_EQ(date && !date->isExpired(QDate(2026, 12, 31)), isGood) << qPrintable(text);
    }
}

} // namespace parvelo::design
