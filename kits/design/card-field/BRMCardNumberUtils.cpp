/*
 * Derives the rules for a card number from its leading digits, without keeping state. cardType()
 * is the base: prefix support, fixed length and the input mask all follow from its answer, and
 * isValid() adds the length and the checksum.
 */
#include "kits/design/card-field/BRMCardNumberUtils.h"

#include "platform/core/text/Digits.h"

#include <algorithm>
#include <array>

namespace parvelo::design {

namespace {

constexpr int clearLeadingDigits = 6;
constexpr int clearTrailingCharacters = 4;
constexpr int usualLength = 16;
constexpr std::array validLengths{usualLength, 18, 19};
constexpr int mirPrefixLength = 4;
constexpr std::array mirPrefixes{"2200", "2201", "2202", "2203", "2204"};

constexpr auto usualMask = "____ ____ ____ ____";
constexpr auto longMask = "________ ___________";
constexpr auto ungroupedMask = "____________________________";

} // namespace

BRMCardType BRMCardNumberUtils::cardType(const QString& number)
{
    if (number.isEmpty()) {
        return BRMCardType::unknown;
    }
    switch (number.front().unicode()) {
    case u'2': return checkMIRCardType(number);
    case u'3': return BRMCardType::mir;
    case u'4': return BRMCardType::visa;
    case u'5': return BRMCardType::masterCard;
    case u'6': return BRMCardType::maestro;
    default: return BRMCardType::unknown;
    }
}

BRMCardType BRMCardNumberUtils::checkMIRCardType(const QString& number)
{
    if (!number.startsWith(u'2')) {
        return BRMCardType::unknown;
    }
    // "220" is still undetermined; with the fourth digit "2204" becomes MIR and "2205" Mastercard.
    if (number.size() < mirPrefixLength) {
        return BRMCardType::undetermined;
    }
    const auto beginsNumber = [&number](const char* prefix) { return number.startsWith(QLatin1String(prefix)); };
    return std::ranges::any_of(mirPrefixes, beginsNumber) ? BRMCardType::mir : BRMCardType::masterCard;
}

QString BRMCardNumberUtils::inputMask(const QString& number)
{
    if (!hasSupportedPrefix(number)) {
        return QString::fromLatin1(ungroupedMask);
    }
    // A MIR or Maestro number moves to the 8 + 11 grouping at its 17th character. A Visa number
    // keeps the 16-digit mask however long it is.
    const bool isLong = number.size() > usualLength && !hasFixedLength(number);
    return QString::fromLatin1(isLong ? longMask : usualMask);
}

bool BRMCardNumberUtils::luhnCheck(const QString& number)
{
    int sum = 0;
    bool isDoubled = false;
    for (auto character = number.rbegin(); character != number.rend(); ++character) {
        const int digit = isAsciiDigit(*character) ? character->digitValue() : 0;
        const int value = isDoubled ? 2 * digit : digit;
        // Adds the two digits of a doubled value: 7 becomes 14 and counts 5. For "18" the sum is 8
        // + 2 = 10, which passes. An empty number sums to 0 and passes too, so the length has to
        // be checked separately.
        sum += value / 10 + value % 10;
        isDoubled = !isDoubled;
    }
    return sum % 10 == 0;
}

bool BRMCardNumberUtils::hasSupportedPrefix(const QString& number)
{
    // An undetermined type counts as supported, so a number starting with "2" is grouped from its
    // first digit.
    return cardType(number) != BRMCardType::unknown;
}

bool BRMCardNumberUtils::hasFixedLength(const QString& number)
{
    const BRMCardType type = cardType(number);
    return type != BRMCardType::maestro && type != BRMCardType::mir;
}

bool BRMCardNumberUtils::lenghtAndTypeCheck(const QString& number)
{
    const QString stripped = QString(number).remove(u' ');
    return std::ranges::count(validLengths, stripped.size()) > 0 && hasSupportedPrefix(stripped);
}

bool BRMCardNumberUtils::isValid(const QString& number)
{
    return isAllDigits(number) && lenghtAndTypeCheck(number) && luhnCheck(number);
}

QString BRMCardNumberUtils::masked(const QString& cardNumber)
{
    QString text = cardNumber;
    int digitsSeen = 0;
    // The signed bound is negative for fewer than four characters, and the loop does not run.
    // "2200123456789012" becomes "220012******9012"; spaces do not use up the six clear digits.
    for (qsizetype index = 0; index < text.size() - clearTrailingCharacters; ++index) {
        if (text[index].isDigit() && ++digitsSeen > clearLeadingDigits) {
            text[index] = hiddenDigit;
        }
    }
    return text;
}

} // namespace parvelo::design
