/*
 * Records the latest error screen and writes a warning about it to the developer log.
 */
#include "ParveloSDK/Telemetry/ShownErrorCode.h"

#include "platform/core/DeveloperLog.h"

namespace parvelo {

void ShownErrorCode::note(const std::optional<QString>& code, const QString& cause)
{
    m_isStanding = true;
    // Overwrites even with an empty code, so a screen without one clears the code of the screen
    // before.
    m_code = code;
    QString line = QStringLiteral("ParveloSDK: the customer is shown an error screen");
    if (code) {
        line += ", error code " + *code;
    }
    qCWarning(developerLog).noquote() << line + ": " + cause;
}

} // namespace parvelo
