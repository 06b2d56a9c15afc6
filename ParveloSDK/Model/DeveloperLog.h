#pragma once

#include <QLoggingCategory>

namespace parvelo {

/// The console category "parvelo.sdk": what a merchant's developer must read, such as settings that cannot be used, a
/// purchase that cannot start, and the error code of a purchase that ended in failure.
Q_DECLARE_LOGGING_CATEGORY(developerLog)

} // namespace parvelo
