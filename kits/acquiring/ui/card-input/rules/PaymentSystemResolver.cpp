#include "kits/acquiring/ui/card-input/rules/PaymentSystemResolver.h"

#include "platform/core/text/Regex.h"

#include <array>
#include <vector>

namespace parvelo::acquiring {

namespace {

constexpr int binLength = 6;

struct Pattern {
    PaymentSystem system;
    const char* expression;
};

constexpr std::array patterns{
    Pattern{PaymentSystem::visa, "^(4[0-9]*)$"},
    Pattern{PaymentSystem::masterCard, "^(5(?!05827|61468)[0-9]*)$"},
    Pattern{PaymentSystem::maestro, "^(6(?!2|76347|76454|76531|71182|76884|76907|77319|77384)[0-9]*)$"},
    Pattern{PaymentSystem::mir,
            "^((220[0-4]|356|505827|561468|623446|629129|629157|629244|676347|676454|676531|671182|676884|676907"
            "|677319|677384|8600|9051|9112(?!00|50|39|99)|9417(?!00|99)|9762|9777|9990(?!01))[0-9]*)$"},
    Pattern{PaymentSystem::unionPay, "^((81[0-6]|817[01]|62(?!3446|9129|9157|9244))[0-9]*)$"},
};

} // namespace

PaymentSystemDecision PaymentSystemResolver::resolve(const QString& number)
{
    std::vector<PaymentSystem> matches;
    for (const Pattern& pattern : patterns) {
        if (matchesWhole(number.left(binLength), QString::fromLatin1(pattern.expression))) {
            matches.push_back(pattern.system);
        }
    }
    if (matches.size() == 1) {
        return matches.front();
    }
    return matches.empty() ? UnresolvedPaymentSystem::unrecognized : UnresolvedPaymentSystem::ambiguous;
}

std::optional<PaymentSystem> PaymentSystemResolver::resolvedSystem(const QString& number)
{
    const PaymentSystemDecision decision = resolve(number);
    const auto* system = std::get_if<PaymentSystem>(&decision);
    return system ? std::optional(*system) : std::nullopt;
}

} // namespace parvelo::acquiring
