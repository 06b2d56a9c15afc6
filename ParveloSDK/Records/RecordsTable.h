#pragma once

#include "ParveloSDK/Records/PaymentRecord.h"
#include "platform/core/Result.h"
#include "platform/store/Database.h"

#include <QString>
#include <vector>

namespace parvelo::records_table {

/// The version of the file that this release writes. The first release's had none (0); the second's told the payment's
/// kind by its place in a list of the code and its paying deadline by the wall clock alone (1); the third's added the
/// moment a record became its order's settled mark (2); the fourth's kept a paying deadline on the machine's clock too
/// (3); the fifth's kept the moment of a settled mark on the machine's clock as well (4); the sixth's the masked number
/// of a card typed in (5). This one keeps with a paying deadline the moment of the paying request that it counts from.
inline constexpr int formatVersion = 6;

/// The table's statement, as the file keeps it: one that the file holds in any other form is not ours.
extern const char createTable[];
/// The records of a table of that older version, in the columns of this one.
[[nodiscard]] QString selectOlderTable(int version);
/// The records whose key is the only value, or all of them in the order given ("rowid" or "rowid DESC").
[[nodiscard]] QString selectByKey(int version);
[[nodiscard]] QString selectAll(int version, const QString& order);
extern const char selectKeys[];

/// A record as the statements of `insertValues` write it.
extern const char insertRecord[];
/// Writes the record in place of one without an id, or of a settled mark past its time by the values of
/// `markPastItsTimeValues` after it; a record of an opened payment stays otherwise.
extern const QString claimRecord;
/// Whether a settled mark no longer holds its order, with the values of `markPastItsTimeValues`. Its day must have
/// passed on the wall clock and on the machine's, which no setting of the wall clock moves: since it was settled, if
/// that was on this start of the machine, or else since the machine started. A wall clock set ahead does not end it.
extern const char markPastItsTime[];
[[nodiscard]] std::vector<store::SqlValue> markPastItsTimeValues(const Clock& clock);
[[nodiscard]] std::vector<store::SqlValue> insertValues(const PaymentRecord& record);
/// The moment as the file keeps it, or NULL.
[[nodiscard]] store::SqlValue timeValue(const std::optional<QDateTime>& time);

/// A paying deadline as its four columns take it, in that order.
[[nodiscard]] std::vector<store::SqlValue> deadlineValues(const std::optional<PayingDeadline>& deadline);

/// The record that a row of one of the selects holds; an error names what in it cannot be read.
[[nodiscard]] Result<PaymentRecord> recordFrom(const store::SqlRow& row);

} // namespace parvelo::records_table
