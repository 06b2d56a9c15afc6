#include "kits/design/card-field/BRMCardNumberUtils.h"

namespace parvelo::design {

namespace {

constexpr int clearLeadingDigits = 6;
constexpr int clearTrailingCharacters = 4;

} // namespace

QString BRMCardNumberUtils::masked(const QString& cardNumber)
{
    QString text = cardNumber;
    int digitsSeen = 0;
    for (qsizetype index = 0; index < text.size() - clearTrailingCharacters; ++index) {
        if (text[index].isDigit() && ++digitsSeen > clearLeadingDigits) {
            text[index] = '*';
        }
    }
    return text;
}

} // namespace parvelo::design
