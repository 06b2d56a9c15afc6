/*
 * Combines `waitUntil` with finishing animations before each check, so the condition sees screens
 * that have come to rest.
 */
#include "tests/support/flow/Await.h"

#include "tests/support/Wait.h"

#include <stdexcept>

namespace parvelo::test {

void await(const HostWindow& host, const QString& what, const std::function<bool()>& condition)
{
    const bool hasCome = waitUntil([&] {
        finishAnimations();
        return condition();
    });
    if (!hasCome) {
        const QString shown = host.widget() ? host.texts().join(" | ") : "nothing";
        throw std::runtime_error(QString("Waited in vain for %1. The screen shows: %2").arg(what, shown).toStdString());
    }
    // The main loop or the condition may have started new animations.
    finishAnimations();
}

} // namespace parvelo::test
