#pragma once

#include "ParveloSDK/Records/PaymentRecord.h"
#include "ParveloSDK/Records/RecordsTable.h"
#include "kits/acquiring/api/payment/PaymentJournal.h"
#include "platform/core/Result.h"
#include "platform/core/dispatch/WorkItem.h"
#include "platform/store/Database.h"
#include "platform/store/KeyLock.h"

#include <QDateTime>
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo {

class PaymentClaim;

/// The records of the payments that the SDK has started for this host application, in a file of their own. A process
/// has one object for each file, which all its purchases share, and which also knows the payments that one of them
/// still runs; a lock file beside it tells every process of the machine which orders another one pays or settles.
/// Main thread only.
///
/// The file carries its format's version. One of an older version is brought up to this one, and one of a later
/// version is read but never written. One that cannot be read whole is moved aside, with a warning, for a new one that
/// takes every record that could still be read. What the file may hold beside the records (triggers, views, indexes)
/// is never run, and is dropped. Every error names the file and its cause. The console hears of a file that cannot be
/// used once for each state of it, however many look-ups meet it, and again once it has changed.
///
/// Opening a file takes as long as SQLite takes to read its schema, which another program may have made large: the host
/// application's file is opened on a background queue, and every call that needs it first waits for that to end. So
/// does a note that a payment needs to go on, which waits there for a file that another process writes. So does every
/// other write of the records (the claim, the notes that nothing waits for, a settling), each in the order asked, after
/// whatever runs there already: none waits for the file on the main thread.
class PaymentRecords : public std::enable_shared_from_this<PaymentRecords> {
public:
    /// The version of the file that this release writes.
    static constexpr int formatVersion = records_table::formatVersion;
    /// How long a call waits for a file that another process writes: past it, the file counts as one that cannot be
    /// written, so a call made on the main thread never stalls for longer.
    static constexpr std::chrono::milliseconds busyTimeout{200};
    /// How long a write made off the main thread (a claim, a note that a payment needs to go on, a settling) waits
    /// there for a file that another process writes, before it is given up: the payment then stops without it, and a
    /// record that could not be settled stays, to be looked at again.
    static constexpr std::chrono::seconds longestWaitForTheFile{20};

    /// The host application's records, opened in the background. A later call, as at the start of a later purchase,
    /// looks at the file again in the background, unless a payment holds it, and opens it afresh there where it is no
    /// longer the one at the path or holds what this release does not make.
    [[nodiscard]] static std::shared_ptr<PaymentRecords> standard();

    /// The records go under the host application's id, or under its executable's name where it has none of its own: a
    /// binary renamed in a later release, or an id given later, finds none of them again. Warns of that once.
    static void warnOnceOfAnApplicationWithoutAnId();

    /// Whether the error tells of something that holds no file (a folder, a pipe) in the place of the records file or
    /// of its logs, or of a folder of the file that may not be written: until someone takes it away or opens the folder
    /// to writing, no payment can be recorded, and so none can start, however often it is tried.
    [[nodiscard]] static bool cannotHoldRecords(const Error& error);

    /// Records in a file of that path, or in memory for ":memory:", opened before this returns.
    [[nodiscard]] static std::shared_ptr<PaymentRecords> open(const QString& path);
    /// The same records, whose file is opened and examined on a background queue: the first call that needs it waits
    /// for that, unless `whenOpened` has told that it has ended.
    [[nodiscard]] static std::shared_ptr<PaymentRecords> openInBackground(const QString& path);

    /// Waits for the opening that runs, so that nothing is left running on the object.
    ~PaymentRecords();
    PaymentRecords(const PaymentRecords&) = delete;
    PaymentRecords& operator=(const PaymentRecords&) = delete;

    /// Calls `then` once no opening of the file runs, after which no call waits for one: at once if none does, else
    /// on a later turn of the main queue, when what the opening has to tell the console has been told.
    void whenOpened(std::function<void()> then);

    /// What `findWhenTheFileAllows` gives: the order's record; none when there is none, or the record is a settled mark
    /// past its time; an error when the file cannot be read, which tells nothing of a payment.
    using Found = std::function<void(const Result<std::optional<PaymentRecord>>&)>;
    /// Called on the main queue, once and before the answer, where a read waits, whatever for: what is written off
    /// the main thread ahead of it, a file that another process holds, or another process that makes the file anew.
    using Waiting = std::function<void()>;
    /// Reads the order's record off the main thread after whatever is written there already, and so as those writes
    /// leave it, waiting for a file that another process holds for as long as `longestWaitForTheFile`; `found` follows
    /// on a later turn of the main queue.
    void findWhenTheFileAllows(const QString& orderKey, Found found, Waiting waiting = {});

    /// True while a purchase of this process runs the order's payment, or has yet to hear how it ended.
    [[nodiscard]] bool isUnderWay(const QString& orderKey) const;

    /// What `claimWhenTheFileAllows` gives: a claim, null, or an error.
    using Claimed = std::function<void(const Result<std::shared_ptr<PaymentClaim>>&)>;
    /// Records a payment that is about to start. A null claim, and nothing changes, if the order has the record of an
    /// opened payment already, a settled mark still holds it, or a purchase of this or another process runs or settles
    /// it; a record without an id, which tells of nothing sent, gives way. An error if the record cannot be written.
    /// The payment must not start without a claim. The record is written off the main thread, after whatever is
    /// written there already, waiting for a file that another process writes for as long as `longestWaitForTheFile`;
    /// `claimed` follows on a later turn of the main queue. Nothing is held meanwhile but the order's lock, which goes
    /// with a claim that nobody takes, and before `claimed` hears of a claim that was not made, so that a look at the
    /// order may follow at once.
    void claimWhenTheFileAllows(const PaymentRecord& record, Claimed claimed);

    /// What `takeOverWhenTheFileAllows` finds once no one else can change the order's record.
    struct Takeover {
        /// The order's record as it is then, to settle; null when another holds it. Where there is none, the claim
        /// holds the order for the next payment's record (`PaymentClaim::renew`), as after `settleUnpaid`; null if the
        /// order's lock cannot be taken then, which every payment needs, or `takeOverIfRecordedWhenTheFileAllows`
        /// found no record, and so took no lock.
        std::shared_ptr<PaymentClaim> claim;
        /// A purchase of this or another process runs or settles the order's record.
        bool isHeld = false;
        /// Where the order is found held once `takeOverIfRecordedWhenTheFileAllows` has read its record without the
        /// lock: what that read found, which the purchase that holds the order may have changed since.
        std::optional<PaymentRecord> heldRecord{};
    };

    /// What `takeOverWhenTheFileAllows` gives: a takeover, or an error when the file cannot be read.
    using TakenOver = std::function<void(Result<Takeover>)>;
    /// Takes over the order, unless a purchase of this or another process runs or settles it, to settle its record if
    /// it has one. The order is locked and its record read once it is held, off the main thread, as
    /// `findWhenTheFileAllows` reads it; `taken` follows on a later turn of the main queue. A purchase of this process
    /// that holds the order by then holds it still: this one finds it held.
    void takeOverWhenTheFileAllows(const QString& orderKey, TakenOver taken, Waiting waiting = {});
    /// As `takeOverWhenTheFileAllows`, for a look that hands no hold on to a payment: the record is read first without
    /// the order's lock, which is taken, and the record read again under it, only where that read finds a record,
    /// fails, or a purchase of this process holds the order. An order without a record is told so, with a null claim,
    /// and no lock is ever taken for it: whoever pays it claims it, and that claim's write sees for itself whether a
    /// record has come to stand in the way meanwhile. Where the order is then found held, the takeover carries the
    /// record that the read without the lock found. `waiting` hears once, whichever read waits.
    void takeOverIfRecordedWhenTheFileAllows(const QString& orderKey, TakenOver taken, Waiting waiting = {});

    /// Called once a settling has ended, or has found that the payment took money: true then, and the backend is told
    /// of it or has been told.
    using SettlingEnd = std::function<void(bool isTaken)>;

    /// While a purchase of this process settles the order's record, as a takeover let it, or writes how its payment
    /// ended, calls `then` on a later turn of the main queue once that has ended or found the money taken, and is true.
    /// False, and nothing is called, when no purchase does or a payment runs the order.
    bool afterSettling(const QString& orderKey, SettlingEnd then);

    /// The backend holds the order as paid: that customer's record of it, unless a purchase of this or another process
    /// runs it, is settled as one whose payment took the money, read and written off the main thread after whatever is
    /// written there.
    void notePaid(const QString& orderKey, const QByteArray& customer);

private:
    friend class PaymentClaim;

    explicit PaymentRecords(QString path);

    /// Opens the file on a background queue; nothing that the opening changes may be touched until it is joined.
    void startOpening();
    /// Runs the work on a background queue as an opening runs, which every call that touches the file joins, and then
    /// `then` on the main queue. Work that runs there already is followed, never waited for here.
    void writeInTheBackground(std::function<void()> work, std::function<void()> then);
    /// Runs the write again while another process holds the file, for as long as `longestWaitForTheFile`; past it, the
    /// error names that bound. A write may begin with the opening that it needs, which waits so too where it must mend
    /// the file. Off the main thread, as a background opening runs.
    [[nodiscard]] Result<void> waitingForTheFile(const std::function<Result<void>()>& write);
    /// What a claim made off the main thread found: the order's lock, and whether its record was written.
    struct ClaimWritten {
        std::unique_ptr<store::KeyLock> lock;
        bool isWritten = false;
    };
    /// Locks the order unless the claim holds it already, and writes its record as a claim does, waiting for a busy
    /// file; the lock is the one taken here, if any. Off the main thread, as a background opening runs.
    [[nodiscard]] Result<ClaimWritten> writeClaim(const PaymentRecord& record, bool isLocked,
                                                  const std::vector<store::SqlValue>& pastItsTime);
    /// Opens the file again where it is not open, could not be written or is no longer the one at the path; why it
    /// cannot be written if so. Joins no opening: off the main thread, or once it has been joined.
    [[nodiscard]] Result<void> openForWriting();
    /// The order taken over with the record read under its lock, as `takeOverWhenTheFileAllows` gives it.
    [[nodiscard]] Takeover takenOver(const QString& orderKey, const std::optional<PaymentRecord>& record,
                                     std::unique_ptr<store::KeyLock> lock);
    /// What a takeover made off the main thread found: the order's lock, and its record once it was held.
    struct TakeoverRead {
        std::unique_ptr<store::KeyLock> lock;
        /// Another purchase, of this process or another, holds the order's lock.
        bool isHeld = false;
        Result<std::optional<PaymentRecord>> record = std::nullopt;
    };
    /// Locks the order and reads its record under the lock, waiting for a busy file. Off the main thread, as a
    /// background opening runs.
    [[nodiscard]] TakeoverRead readTakenOver(const QString& orderKey, const std::vector<store::SqlValue>& pastItsTime,
                                             const std::function<void()>& waits);
    /// Runs the read off the main thread, after what is written there, and `then` on the main queue; `waiting` hears,
    /// on the main queue before `then`, that it waits for what runs ahead of it, for a busy file, or for another
    /// process that opens, closes or makes the file anew.
    void readInTheBackground(std::function<void(const std::function<void()>& waits)> read, std::function<void()> then,
                             Waiting waiting);
    /// Notes the payment's id and deadline in the claim's record as it was, waiting for a busy file for as long as
    /// `longestWaitForTheFile`; the deadline moves on by as long as the wait took. Off the main thread, as a background
    /// opening runs.
    [[nodiscard]] Result<void> noteWaiting(const PaymentRecord& record, const QString& paymentId,
                                           std::optional<PayingDeadline>& deadline);
    /// Notes the payment's id and deadline in the claim's record as it was.
    [[nodiscard]] Result<void> writeOpened(const PaymentRecord& record, const QString& paymentId,
                                           const std::optional<PayingDeadline>& deadline);
    /// Looks at the file again in the background, unless a claim writes to it: a file that is no longer the one at the
    /// path, or no longer holds only what this release makes, is opened afresh there.
    void examineAhead();
    /// Opens the file, unless the connection has it open still as this release left it.
    void openOrExamine();
    /// Waits for the background opening, if one runs, and tells the console what it had to; a no-op after that. Every
    /// call that touches the file, or what the opening learnt of it, passes through here first.
    void joinOpening();
    /// Opens the file again if it is not open or is no longer the one at the path. Joins no opening: off the main
    /// thread, or once it has been joined.
    void reopenIfMoved();
    void openFile();
    /// Opens the file and checks that it can be read whole and holds records of ours; the cause if not.
    [[nodiscard]] Result<void> openAndCheck();
    [[nodiscard]] Result<void> checkAndUpgrade();
    /// Moves a file that cannot be read aside, and makes a new one of the records that can still be read from it. True
    /// if the file at the path is another one since, of this process's making or another's.
    [[nodiscard]] bool replaceUnreadable(const Error& cause);
    /// What a file made anew in place of one that cannot be read took from it.
    struct Replacement {
        /// Where the old file is now.
        QString aside;
        std::size_t records = 0;
        /// Every record of the old file is in the new one.
        bool isWhole = false;
    };
    /// Makes the new file and moves it into the old one's place, which goes aside; none if it cannot. Held, the old
    /// file's write lock is this connection's.
    [[nodiscard]] std::optional<Replacement> moveAside(const Error& cause, bool isHeld);
    /// A connection to the file, made while no process replaces it.
    [[nodiscard]] Result<std::unique_ptr<store::Database>> openConnection() const;
    /// Closes the connection while no process replaces the file.
    void closeConnection();
    /// Removes the new files that remakings which died before putting theirs in place left beside the path. Only
    /// while this process holds the lock against replacing.
    void removeLeftNewFiles() const;
    /// Keeps every process from opening, closing or replacing the file while it lives; none where no lock file can be.
    [[nodiscard]] std::unique_ptr<store::KeyLock> holdAgainstReplacing() const;
    /// Makes a file of this version at the path that holds the records, closes it and syncs it to the disk; none is
    /// left if that fails.
    [[nodiscard]] static Result<void> makeFile(const QString& path, const std::vector<PaymentRecord>& records);
    /// Brings a file of an older version, or a new one, to this version, and leaves nothing in it but the records.
    [[nodiscard]] Result<void> upgrade();
    /// Brings a table of that older version, or none, to this version.
    [[nodiscard]] Result<void> bringUp(int version);
    /// Whether the file holds the records' table as this release makes it, and its index, and nothing else.
    [[nodiscard]] Result<bool> isSchemaOurs();
    [[nodiscard]] Result<void> dropWhatIsNotOurs();
    [[nodiscard]] Result<void> writable();
    /// The error of the file, told with its path.
    [[nodiscard]] Error inFile(const Error& error) const;
    /// A statement that changes the file, which must take it.
    [[nodiscard]] Result<std::vector<store::SqlRow>> change(const QString& sql,
                                                            const std::vector<store::SqlValue>& values,
                                                            store::Durability durability = store::Durability::process);
    /// Warns of a record that cannot be read. A mark is judged past its time by the values of `markPastItsTimeValues`,
    /// read on the main thread, as the clock is. With `waits`, a file that another process holds is waited for, for as
    /// long as `longestWaitForTheFile`, and `waits` is called as the wait begins: off the main thread only.
    [[nodiscard]] Result<std::optional<PaymentRecord>> read(const QString& orderKey,
                                                            const std::vector<store::SqlValue>& pastItsTime,
                                                            const std::function<void()>& waits = {});
    [[nodiscard]] Result<std::optional<PaymentRecord>> readRecord(const QString& orderKey,
                                                                  const std::vector<store::SqlValue>& pastItsTime);
    /// Whether the order's record is a settled mark that no longer holds it.
    [[nodiscard]] bool isMarkPastItsTime(const QString& orderKey, const std::vector<store::SqlValue>& pastItsTime);
    [[nodiscard]] Result<std::unique_ptr<store::KeyLock>> lockOrder(const QString& orderKey) const;
    /// Writes the record of a payment about to start, in place of none, one without an id, or a mark past its time;
    /// false if the order holds another. The order must be held.
    [[nodiscard]] Result<bool> insertClaimed(const PaymentRecord& record,
                                             const std::vector<store::SqlValue>& pastItsTime);
    /// Keeps the claim's record as a settled mark (`isPaid`) or erases it off the main thread, after what runs there,
    /// with the record as the notes ahead of it have left it, waiting for a file that another process writes for as
    /// long as `longestWaitForTheFile`, and calls `settled` on the main queue once it is written or given up. The
    /// claim, and so the order's lock, lives until then.
    void settleRecord(std::shared_ptr<const PaymentClaim> claim, bool isPaid, std::function<void()> settled);
    void settleInTheBackground(const PaymentRecord& record, bool isPaid, std::function<void()> settled);
    /// Runs the step now where nothing runs off the main thread, or else once what runs there has ended and been
    /// joined, never waiting for it here, so that the step finds what the writes ahead of it have left.
    void afterWhatRuns(std::function<void()> step);
    /// The statement and values that keep the record as a settled mark at the current moment of both clocks, or erase
    /// it; read on the main thread, as the clock is.
    [[nodiscard]] static std::pair<QString, std::vector<store::SqlValue>> settling(const PaymentRecord& record,
                                                                                   bool isPaid);

    /// What a purchase of this process does with an order's record.
    struct Hold {
        /// Settles it, rather than running its payment.
        bool isSettling = false;
        /// The settling has found that the payment took money, and reports it.
        bool isTaken = false;
        /// How the payment ended is being written, off the main thread.
        bool isWritingItsEnd = false;
        /// Who waits for the settling, or the writing of the end, to end.
        std::vector<SettlingEnd> waiters;

        /// Tells each waiter, on a later turn of the main queue, whether the payment took money, and forgets them.
        void wake(bool isTaken);
    };

    [[nodiscard]] std::shared_ptr<PaymentClaim> hold(const PaymentRecord& record, bool isSettling,
                                                     std::unique_ptr<store::KeyLock> lock);

    /// What the console is told of a file that cannot be used, each once for each state of the file, however many
    /// look-ups meet it.
    enum class Trouble {
        /// It cannot be read whole, nor replaced by a new one of what can still be read from it.
        unreplaceable,
        /// A record cannot be read from it.
        unreadableRecord,
    };
    /// Writes the line, unless the trouble has lasted since it was last told of in that state of the file, which
    /// `state` tells apart from the others.
    void warn(Trouble trouble, const QString& state, const QString& line);
    /// Writes the line to the console, or, while the file is opened off the main thread, keeps it until the opening
    /// is joined.
    void tell(const QString& line);

    const QString m_path;
    /// Set while a background opening has not been joined. Main thread only.
    std::optional<WorkItem> m_opening;
    /// Who waits for the opening to end. Main thread only.
    std::vector<std::function<void()>> m_openingWaiters;
    /// While the file is opened off the main thread, what the console is to hear of it, in order.
    std::optional<std::vector<QString>> m_heldLines;
    std::unique_ptr<store::Database> m_database;
    int m_version = 0;
    /// Why nothing can be written to the file, if so.
    std::optional<Error> m_unwritable;
    /// Who hears that the read that runs off the main thread waits for another process to let the file be opened,
    /// closed or made anew; set for that read alone, and touched only where the file is.
    std::function<void()> m_readWaits;
    std::map<QString, Hold> m_underWay;
    /// The state of the file in which each trouble that has lasted since was last told of.
    std::map<Trouble, QString> m_warned;
};

/// A payment that a purchase of this process runs. While it lives, no other purchase of this or another process pays
/// the order; its record stays when it goes, unless it was settled unpaid. The payment's process notes in it, as its
/// journal.
class PaymentClaim final : public acquiring::PaymentJournal, public std::enable_shared_from_this<PaymentClaim> {
public:
    PaymentClaim(std::shared_ptr<PaymentRecords> records, PaymentRecord record, std::unique_ptr<store::KeyLock> lock);
    ~PaymentClaim() override;
    PaymentClaim(const PaymentClaim&) = delete;
    PaymentClaim& operator=(const PaymentClaim&) = delete;

    [[nodiscard]] const PaymentRecord& record() const { return m_record; }

    /// Notes the acquirer's id of the payment, in place of an earlier one of the same purchase, and the latest moment
    /// at which the paying request sent for it may still reach the acquirer: none while no such request has gone, or
    /// once its answer has been read, by the current clock's wall time. A deadline reaches the disk before this
    /// returns, since the request that it tells of may pay. An error if the file does not take it: nothing that could
    /// pay the payment may be sent then.
    [[nodiscard]] Result<void> noteOpened(const QString& paymentId,
                                          const std::optional<QDateTime>& payingDeadline = std::nullopt);

    /// Waits off the main thread for a file that another process writes, as `noteWhenTheFileAllows`.
    void notePaymentOpened(const QString& paymentId, Noted noted) override;
    /// The paying request's deadline, on the wall clock, is its window from the moment the note is written.
    void notePayingRequest(const QString& paymentId, Seconds window, Noted noted) override;
    /// Taken at once by the claim's record in memory, and written off the main thread, as `noteAside`.
    void notePayingAnswerRead(const QString& paymentId) override;
    /// As a paying request's window, the challenge's life is kept as the record's deadline; taken at once by the
    /// claim's record in memory, and written off the main thread, as `noteAside`.
    void noteChallengeBegan(const QString& paymentId, Seconds life) override;

    /// How long from the clock's present moment what was sent for the payment may still reach the acquirer, as the
    /// customer is told it: the record's `arrivalTimeLeft`, but that of a challenge opened for a paying request of this
    /// claim counted from when the request went, the earliest moment at which the acquirer can have opened it. The
    /// record keeps the later deadline, from when the answer that opened it was read, however long it travelled: the
    /// order stays held for as long as the challenge may live, and no more is named than is left of it.
    [[nodiscard]] std::optional<Seconds> timeLeftToTell(const Clock& clock) const;

    /// Called once what `settle` or `settleUnpaid` writes is in the file, or has been given up, which may wait off the
    /// main thread for a file that another process writes; on the main queue, and even once the claim has gone.
    using Settled = std::function<void()>;

    /// The settling has found that the payment took money and is about to report it: whoever waits for the settling
    /// hears so now, rather than once the report has ended.
    void noteTaken();
    /// The look that took the order over has ended, and hands its hold on to the payment that follows: whoever waits
    /// for the look hears now that it has ended without the money, and finds the order run by a payment.
    void handOn();

    /// The payment took the money and its end has been reported to the backend: the record stays as the order's
    /// settled mark, for `settledMarkLifetime`. Written off the main thread.
    void settle(Settled settled = {});
    /// The payment is known to have taken no money: the record goes, and the order stays held until the claim goes or
    /// is renewed. Written off the main thread.
    void settleUnpaid(Settled settled = {});
    /// After `settleUnpaid`, or on a claim of an order without a record, records the order's next payment under the
    /// same hold, so that the order is neither let go nor locked and read again between the two. A hold made without
    /// the order's lock, whose file could not be opened then, takes it now. An error if the lock or the file does not
    /// take it: nothing may be sent then.
    [[nodiscard]] Result<void> renew(const PaymentRecord& fresh);
    /// Whether `renewWhenTheFileAllows` recorded the next payment: as `renew` tells.
    using Renewed = std::function<void(const Result<void>&)>;
    /// As `renew`, with the record written off the main thread, after whatever is written there already, waiting for
    /// a file that another process writes for as long as `PaymentRecords::longestWaitForTheFile`; `renewed` follows on
    /// a later turn of the main queue.
    void renewWhenTheFileAllows(const PaymentRecord& fresh, Renewed renewed);

private:
    friend class PaymentRecords;

    /// As `noteOpened`, with a deadline `window` from the moment the note is written, which keeps the moment on the
    /// machine's clock of the paying request that it counts from, if any, after what is written off the main thread
    /// already, with the record as that leaves it, waiting there for a file that another process writes, for as long
    /// as `PaymentRecords::longestWaitForTheFile`; `noted` follows on the main queue, or at once where the claim can
    /// take no note.
    void noteWhenTheFileAllows(const QString& paymentId, std::optional<Seconds> window,
                               std::optional<std::chrono::milliseconds> requestSinceBoot, Noted noted);

    /// A note that nothing waits for: the claim's record in memory takes its deadline (`window` from now, or none,
    /// with the moment of its request) at once, and the file takes it off the main thread, after what is written there
    /// already, as `noteWhenTheFileAllows` does.
    void noteAside(const QString& paymentId, std::optional<Seconds> window,
                   std::optional<std::chrono::milliseconds> requestSinceBoot);

    /// Why the claim cannot be renewed for that record now, if so.
    [[nodiscard]] std::optional<Error> renewalRefusal(const PaymentRecord& fresh) const;
    /// The record is the claim's now, and its payment runs.
    void renewed(const PaymentRecord& fresh);

    const std::shared_ptr<PaymentRecords> m_records;
    PaymentRecord m_record;
    std::unique_ptr<store::KeyLock> m_lock;
    bool m_isSettled = false;
    bool m_isUnpaid = false;
    /// When the claim's last paying request was about to go, on the clock's uptime.
    std::optional<Seconds> m_payingRequestSince;
    /// The same moment on the machine's clock, which the deadline of a challenge that the request's answer opened keeps
    /// for a later start: the answer's reading, noted before the challenge, takes the request's deadline away.
    std::optional<std::chrono::milliseconds> m_payingRequestSinceBoot;
    /// The earliest end of the life of the challenge that the acquirer opened for it, on the same clock.
    std::optional<Seconds> m_challengeEarliestEnd;
};

} // namespace parvelo
