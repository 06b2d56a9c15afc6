#pragma once

#include "ParveloSDK/Container/CommonDIContext.h"
#include "tests/support/Sandbox.h"

#include <QString>

namespace parvelo::test {

/// What the schedule does to the stored session first: it is dropped for another customer, and on a first launch.
void runSessionChecks(CommonDIContext& di);

/// Stores a sign-in that the sandbox accepts, as a purchase with this container would have left it.
void storeSignIn(CommonDIContext& di, Sandbox& sandbox, const QString& phone);

} // namespace parvelo::test
