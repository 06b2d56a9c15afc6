#include "kits/acquiring/api/threeds/Check3DSVersionPayload.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

Check3DSVersionPayload Check3DSVersionPayload::fromJson(JsonReader& reader)
{
    return {
        .version = reader.required<QString>(APIParameterKey::version),
        // This answer ends the key in "ID", that of FinishAuthorize in "Id".
        .tdsServerTransID = reader.optional<QString>("TdsServerTransID"),
        .threeDSMethodURL = reader.optional<QString>("ThreeDSMethodURL"),
        .paymentSystem = reader.optional<QString>(APIParameterKey::paymentSystem),
    };
}

} // namespace parvelo::acquiring
