#pragma once

#include "kits/reliability/logging/LogEntry.h"
#include "kits/reliability/storage/EntityDescription.h"
#include "kits/reliability/storage/FetchRequest.h"
#include "platform/core/Result.h"
#include "platform/store/Database.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace parvelo::reliability {

/// A log entry as it is stored.
struct LogMO {
    using Entity = LogEntry;

    static constexpr qint64 noLine = -1;

    std::optional<QString> file;
    std::optional<QString> function;
    qint64 level = 0;
    qint64 line = noLine;
    std::optional<QString> message;
    /// The text of a JSON object.
    std::optional<QByteArray> metadata;
    std::optional<QString> tag;
    std::optional<QString> thread;
    double timestamp = 0;

    [[nodiscard]] static EntityDescription entityDescription();
    [[nodiscard]] static SortDescriptor oldestFirst();
    [[nodiscard]] static LogMO fromRow(const store::SqlRow& row);
    [[nodiscard]] store::SqlRow toRow() const;

    /// Errors in the metadata become their descriptions. Metadata that JSON still cannot hold is replaced by a note.
    void configure(const LogEntry& entry);
    /// Fails without a message, and for metadata that is not JSON.
    [[nodiscard]] Result<LogEntry> toEntity() const;
};

} // namespace parvelo::reliability
