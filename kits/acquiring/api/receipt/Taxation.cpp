/*
 * Maps taxation systems to their wire texts and back.
 */
#include "kits/acquiring/api/receipt/Taxation.h"

namespace parvelo::acquiring {

WireNames<Taxation> wireNames(Taxation)
{
    return {
        {Taxation::osn, "osn"},
        {Taxation::usnIncome, "usn_income"},
        {Taxation::usnIncomeOutcome, "usn_income_outcome"},
        {Taxation::envd, "envd"},
        {Taxation::esn, "esn"},
        {Taxation::patent, "patent"},
    };
}

// The fallback also hides unknown texts: "usn" has no row and gives osn. A missing value is the
// caller's to handle, as Receipt::fromJson does.
Taxation taxationFrom(const QString& rawValue)
{
    return fromWireName<Taxation>(rawValue).value_or(Taxation::osn);
}

} // namespace parvelo::acquiring
