/*
 * Turns the repeated member names into one readable error text.
 */
#include "tds/errors/ParsingError.h"

namespace parvelo::tds {

ErrorInfo ParsingError::errorInfo() const
{
    return {.domain = "ParsingError", .localizedDescription = "Duplicate keys: " + fields};
}

} // namespace parvelo::tds
