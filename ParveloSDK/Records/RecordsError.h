#pragma once

namespace parvelo::records_error {

/// The domain of the records' own errors; the others come from the file (SQLite's, the system's).
inline constexpr char domain[] = "PaymentRecords";

/// One code for each way the records refuse, so that a console line or a logged error tells which by its code alone.
/// A code keeps its number from release to release.
enum Code : int {
    /// The file holds what the SDK does not make, and is made anew.
    notARecordsFile = 1,
    /// The file is of a later release's format, and is only read.
    laterVersion = 2,
    /// The claim's record is no longer in the file at the path.
    recordGone = 3,
    /// A record in the file cannot be read.
    unreadableRecord = 4,
    /// The file could not be opened, and no cause of that is known.
    fileNotOpen = 5,
    /// The claim's record has been settled, and takes no more notes.
    recordSettled = 6,
    /// The file was closed while the claim lived, as by an opening of the new one that failed.
    fileClosedUnderClaim = 7,
    /// A claim renewed whose earlier payment has not been settled unpaid.
    earlierPaymentUnsettled = 8,
    /// Another purchase holds the order's lock.
    orderHeldElsewhere = 9,
    /// The order's record is that of another payment.
    recordOfAnotherPayment = 10,
    /// Something that holds no file (a folder, a pipe) stands in the place of the file or of its logs.
    notAFile = 11,
    /// The folder that holds the file may not be written, so the file's log cannot be made in it (nor the file).
    folderClosedToWriting = 12,
    /// The purchase let go of the claim before the turn came of a note asked of it.
    claimLetGo = 13,
};

} // namespace parvelo::records_error
