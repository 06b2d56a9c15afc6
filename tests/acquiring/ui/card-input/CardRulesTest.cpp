/*
 * Checks the rules for card requisites on plain strings: which payment system a number belongs to,
 * whether number, date and CVC are valid, and how the digits are grouped. The rules are tables of
 * samples, and a failing sample is mostly named in the message. Grouping is the one rule that
 * needs a text field, since it follows the typing.
 */
#include "kits/acquiring/ui/card-input/requisites/CardNumberFormatter.h"
#include "kits/acquiring/ui/card-input/rules/CardRequisitesValidator.h"
#include "kits/acquiring/ui/card-input/rules/PaymentSystemImageResolver.h"
#include "kits/acquiring/ui/card-input/rules/PaymentSystemResolver.h"
#include "platform/core/text/Digits.h"
#include "platform/ui/text/TextField.h"

#include <gtest/gtest.h>

namespace parvelo::acquiring {

using Validator = CardRequisitesValidator;

TEST(CardRules, TheFirstSixDigitsTellThePaymentSystemAndItsMark)
{
    using enum PaymentSystem;
    // Longer prefixes win over shorter ones: 505827, 623446 and 677384 are mir in spite of their
    // first digits. 220 is still undecided where 2200 is not. A mask is fine after the sixth
    // digit, but in "4*" it comes too early.
    const std::pair<QString, std::optional<PaymentSystem>> cases[] = {{"4", visa},       {"430000******0777", visa},
                                                                      {"5", masterCard}, {"505827", mir},
                                                                      {"6", maestro},    {"62", unionPay},
                                                                      {"623446", mir},   {"810", unionPay},
                                                                      {"2200", mir},     {"677384", mir},
                                                                      {"", {}},          {"220", {}},
                                                                      {"2221", {}},      {"911200", {}},
                                                                      {"4*", {}}};
    for (const auto& [number, system] : cases) {
        EXPECT_EQ(PaymentSystemResolver::resolvedSystem(number), system) << qPrintable(number);
        // An image must exist exactly where a system was found.
        EXPECT_EQ(PaymentSystemImageResolver::resolve(number).has_value(), system.has_value()) << qPrintable(number);
    }
}

TEST(CardRules, ANumberNeedsItsSystemsLengthAndTheChecksum)
{
    // For 4111111111111111 every second digit from the left is doubled: 8 + 7 × 2 + 8 × 1 = 30, a
    // multiple of ten, while a final 2 gives 31. The samples with 15, 20 and 12 digits have a
    // right checksum and fail on length alone.
    const std::pair<QString, bool> cases[] = {
        {"4111111111111111", true},    {"4111111111111112", false},     {"400000000000006", false},
        {"2200000000000000004", true}, {"22000000000000000004", false}, {"6000000000004", true},
        {"3000000000007", true},       {"300000000004", false},         {"4000000x00000002", false}};
    for (const auto& [number, isValid] : cases) {
        EXPECT_EQ(Validator::validateCardNumber(number), isValid) << qPrintable(number);
    }
}

TEST(CardRules, ADateMustBeWholeAndACvcHasThreeDigits)
{
    // The slash is optional, and year 00 passes because the date is not compared with today.
    for (const QString date : {"1299", "01/00"}) {
        EXPECT_TRUE(Validator::validateExpDate(date)) << qPrintable(date);
    }
    for (const QString date : {"", "12", "123", "1325", "0025", "1/25", "12/305"}) {
        EXPECT_FALSE(Validator::validateExpDate(date)) << qPrintable(date);
    }
    // Characters other than digits are skipped before counting, so this is 123.
    EXPECT_TRUE(Validator::validateCVC("1 2x3"));
    EXPECT_FALSE(Validator::validateCVC("12"));
    EXPECT_FALSE(Validator::validateCVC("1234"));
}

TEST(CardRules, TheGroupsFollowTheSystemAndTheLength)
{
    for (const QString grouped :
         {"6000 1111 22222", "60001111222223", "6000 111122 22233", "6000 1111 2222 3333", "600011 1122223333444",
          "2200 1111 2222 3333", "22001111222233334", "220011 1122223333444", "900011112222333344445"}) {
        ui::TextField field;
        CardNumberFormatter formatter;
        formatter.attach(field);
        // Digits go in one at a time, so the groups are rebuilt on the way. A 2200 number is in
        // fours at 16 digits, has no groups at 17 and ends as 6 and 13 at 19.
        for (const QChar digit : digitsOnly(grouped)) {
            field.insertText(digit);
        }
        EXPECT_EQ(field.text(), grouped);
    }
}

} // namespace parvelo::acquiring
