#include "kits/acquiring/ui/card-input/rules/CardRequisitesValidator.h"

#include "kits/acquiring/ui/card-input/rules/PaymentSystemResolver.h"
#include "kits/design/card-field/BRMCardNumberUtils.h"
#include "platform/core/text/Digits.h"
#include "platform/core/text/Regex.h"

namespace parvelo::acquiring {

namespace {

constexpr int cvcLength = 3;

struct LengthRange {
    int shortest;
    int longest;
};

LengthRange numberLengths(const QString& number)
{
    const auto system = PaymentSystemResolver::resolvedSystem(number);
    if (!system) {
        return {.shortest = 13, .longest = 28};
    }
    switch (*system) {
    case PaymentSystem::visa:
    case PaymentSystem::masterCard: return {.shortest = 16, .longest = 16};
    case PaymentSystem::maestro: return {.shortest = 13, .longest = 19};
    case PaymentSystem::mir:
    case PaymentSystem::unionPay: break;
    }
    return {.shortest = 16, .longest = 19};
}

} // namespace

bool CardRequisitesValidator::validateCardNumber(const std::optional<QString>& number)
{
    if (!number || !isAllDigits(*number)) {
        return false;
    }
    const auto [shortest, longest] = numberLengths(*number);
    return number->size() >= shortest && number->size() <= longest && design::BRMCardNumberUtils::luhnCheck(*number);
}

bool CardRequisitesValidator::validateExpDate(const std::optional<QString>& expDate)
{
    return expDate && matchesWhole(*expDate, QStringLiteral("(0[1-9]|1[0-2])/?[0-9]{2}"));
}

bool CardRequisitesValidator::validateCVC(const std::optional<QString>& cvc)
{
    return cvc && digitsOnly(*cvc).size() == cvcLength;
}

bool CardRequisitesValidator::validateCard(const std::optional<QString>& number, const std::optional<QString>& expDate,
                                           const std::optional<QString>& cvc)
{
    return validateCardNumber(number) && validateExpDate(expDate) && validateCVC(cvc);
}

} // namespace parvelo::acquiring
