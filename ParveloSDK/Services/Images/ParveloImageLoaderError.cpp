/*
 * Spells each image loading error code by its case name, which chain descriptions show in brackets
 * after the class name.
 */
#include "ParveloSDK/Services/Images/ParveloImageLoaderError.h"

namespace parvelo {

WireNames<ParveloImageLoaderErrorCode> wireNames(ParveloImageLoaderErrorCode)
{
    using enum ParveloImageLoaderErrorCode;
    return {
        {invalidUrl, "invalidUrl"},
        {loadFailed, "loadFailed"},
        {parsingFailed, "parsingFailed"},
    };
}

} // namespace parvelo
