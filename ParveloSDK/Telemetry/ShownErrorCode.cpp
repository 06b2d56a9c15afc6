#include "ParveloSDK/Telemetry/ShownErrorCode.h"

#include <utility>

namespace parvelo {

void ShownErrorCode::note(QString code)
{
    m_code = std::move(code);
}

} // namespace parvelo
