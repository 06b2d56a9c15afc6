#pragma once

#include "kits/reliability/logging/outputs/ILogEntryFormatter.h"
#include "kits/reliability/logging/outputs/ILogOutput.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <QString>

#include <memory>

namespace parvelo::reliability {

/// Appends each entry to a text file, which nothing rotates. The folder must exist: an entry that
/// cannot be written is lost.
class FileOutput final : public ILogOutput {
public:
    FileOutput(const QString& directory, const QString& fileName, std::shared_ptr<const ILogEntryFormatter> formatter);

    void write(const LogEntry& entry) override;

private:
    QString m_logFilePath;
    std::shared_ptr<const ILogEntryFormatter> m_formatter;
    DispatchQueue m_queue = DispatchQueue::serial("com.brenmar.reliabilityKit.fileOutput");
};

} // namespace parvelo::reliability
