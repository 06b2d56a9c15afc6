/*
 * Reads the three addresses of a logo, all required: one density cannot stand in for another.
 */
#include "tds/messages/ImageUrls.h"

namespace parvelo::tds {

ImageUrls ImageUrls::fromJson(JsonReader& reader)
{
    return {
        .medium = reader.required<QString>("medium"),
        .high = reader.required<QString>("high"),
        .extraHigh = reader.required<QString>("extraHigh"),
    };
}

} // namespace parvelo::tds
