#pragma once

#include <QLoggingCategory>

namespace parvelo {

/// The console category "parvelo.sdk", under which every line of the SDK goes: what a merchant's developer must read,
/// such as settings that cannot be used, a purchase that cannot start, the error screens that the customer is shown,
/// the error code of a purchase that ended in failure, or secrets that will not outlast the process.
Q_DECLARE_LOGGING_CATEGORY(developerLog)

} // namespace parvelo
