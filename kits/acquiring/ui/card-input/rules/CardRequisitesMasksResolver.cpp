#include "kits/acquiring/ui/card-input/rules/CardRequisitesMasksResolver.h"

#include "kits/acquiring/ui/card-input/rules/PaymentSystemResolver.h"

namespace parvelo::acquiring {

namespace {

constexpr int usualLength = 16;
constexpr int longestKnownNumber = CardRequisitesMasksResolver::longestKnownNumber;
constexpr int longestUnknownNumber = 28;
constexpr auto usualMask = "[0000] [0000] [0000] [0000]";
constexpr auto longMask = "[000000] [0000000000000]";

QString block(qsizetype digits)
{
    return u'[' + QString(digits, u'0') + u']';
}

QString maestroMask(qsizetype length)
{
    switch (length) {
    case 13: return "[0000] [0000] [00000]" + block(longestKnownNumber - length);
    case 15: return "[0000] [000000] [0000]" + block(longestKnownNumber - length);
    case usualLength: return usualMask + block(longestKnownNumber - length);
    case longestKnownNumber: return longMask;
    default: return block(longestKnownNumber);
    }
}

QString mirOrUnionPayMask(qsizetype length)
{
    if (length <= usualLength) {
        return usualMask + block(longestKnownNumber - length);
    }
    return length < longestKnownNumber ? block(longestKnownNumber) : longMask;
}

} // namespace

QString CardRequisitesMasksResolver::expDateMask()
{
    return QStringLiteral("[00]/[00]");
}

QString CardRequisitesMasksResolver::cvcMask()
{
    return QStringLiteral("[000]");
}

QString CardRequisitesMasksResolver::cardNumberMask(const QString& number)
{
    const auto system = PaymentSystemResolver::resolvedSystem(number);
    if (!system) {
        return block(longestUnknownNumber);
    }
    switch (*system) {
    case PaymentSystem::visa:
    case PaymentSystem::masterCard: return usualMask;
    case PaymentSystem::maestro: return maestroMask(number.size());
    case PaymentSystem::mir:
    case PaymentSystem::unionPay: break;
    }
    return mirOrUnionPayMask(number.size());
}

} // namespace parvelo::acquiring
