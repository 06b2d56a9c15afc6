/*
 * Reads one bank. Without a name or schema the entry fails and GetSBPBanksPayload drops it; a logo
 * may be missing.
 */
#include "kits/acquiring/api/sbp/SBPBank.h"

namespace parvelo::acquiring {

SBPBank SBPBank::fromJson(JsonReader& reader)
{
    return {
        .name = reader.required<QString>("bankName"),
        .logoURL = reader.optional<QUrl>("logoURL"),
        .schema = reader.required<QString>("schema"),
    };
}

} // namespace parvelo::acquiring
