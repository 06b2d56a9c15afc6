/*
 * Reads the banks under "dictionary": the key is required, but an unreadable entry is dropped and
 * the others stay.
 */
#include "kits/acquiring/api/sbp/GetSBPBanksPayload.h"

#include "kits/acquiring/api/decoding/SafeDecodable.h"

namespace parvelo::acquiring {

GetSBPBanksPayload GetSBPBanksPayload::fromJson(JsonReader& reader)
{
    return {decodedValues(reader.required<std::vector<SafeDecodable<SBPBank>>>("dictionary"))};
}

} // namespace parvelo::acquiring
