#pragma once

#include "ParveloSDK/Records/PaymentRecord.h"
#include "platform/store/Database.h"

#include <QString>
#include <vector>

namespace parvelo {

/// What can still be read of the records in a file that cannot be read whole: one whose header is spoilt, or some of
/// whose pages are damaged. It reads a copy of the file and its log, and leaves them as they are.
[[nodiscard]] std::vector<PaymentRecord> salvagedRecords(const QString& path);

/// What can be read of the records through a connection that SQLite reads whole, of whichever version their table is.
[[nodiscard]] std::vector<PaymentRecord> readableRecords(store::Database& database);

} // namespace parvelo
