/*
 * Writes each message at info level behind an "[acquiring]" mark.
 */
#include "kits/acquiring/api/configuration/AcquiringLoggerDefault.h"

#include <QDebug>

namespace parvelo::acquiring {

void AcquiringLoggerDefault::log(const QString& message)
{
    // `noquote` keeps Qt from quoting and escaping the text.
    qInfo().noquote() << "[acquiring]" << message;
}

} // namespace parvelo::acquiring
