/*
 * Turns verdicts that the caller has already computed into a list, one entry per broken rule.
 */
#include "tds/validation/ElementRule.h"

namespace parvelo::tds {

QStringList namesOfBroken(std::initializer_list<ElementRule> rules)
{
    QStringList names;
    for (const ElementRule& rule : rules) {
        if (rule.isBroken) {
            names.append(rule.names);
        }
    }
    return names;
}

} // namespace parvelo::tds
