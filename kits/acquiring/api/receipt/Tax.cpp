/*
 * Maps VAT rates to their wire texts and back.
 */
#include "kits/acquiring/api/receipt/Tax.h"

namespace parvelo::acquiring {

WireNames<Tax> wireNames(Tax)
{
    return {
        {Tax::vat0, "vat0"},     {Tax::vat10, "vat10"},   {Tax::vat18, "vat18"},   {Tax::vat20, "vat20"},
        {Tax::vat110, "vat110"}, {Tax::vat118, "vat118"}, {Tax::vat120, "vat120"}, {Tax::none, "none"},
    };
}

// A text without a row, such as "vat22", ends as none, so callers cannot tell it from a real
// "none".
Tax taxFrom(const QString& rawValue)
{
    return fromWireName<Tax>(rawValue).value_or(Tax::none);
}

} // namespace parvelo::acquiring
