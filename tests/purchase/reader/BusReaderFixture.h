#pragma once

#include "tests/support/Wait.h"
#include "tests/support/flow/PurchaseFixture.h"

#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <gmock/gmock.h>
#include <tuple>
#include <utility>

namespace parvelo::test {

/// A purchase as a screen reader in another process finds it over the accessibility bus.
class BusReaderFixture : public PurchaseFixture {
protected:
    /// Runs the reader's script while this process goes on answering the bus: its output, or why it failed.
    [[nodiscard]] static std::pair<bool, QString> runReader()
    {
        QProcess reader;
        reader.start("/usr/bin/python3", {PARVELO_SOURCE_DIR "/scripts/reader-view.py", "parvelo-tests"});
        const bool ended = waitUntil([&] { return reader.state() == QProcess::NotRunning; });
        const bool succeeded = ended && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
        return {succeeded,
                QString::fromUtf8(succeeded ? reader.readAllStandardOutput() : reader.readAllStandardError())};
    }

    /// Reads until the reader finds every fragment: the application joins the bus, and a web engine hands its tree
    /// over, a moment after a screen or page shows.
    static void expectReaderFinds(const QStringList& fragments)
    {
        QString seen;
        const bool found = waitUntil([&] {
            bool succeeded = false;
            std::tie(succeeded, seen) = runReader();
            return succeeded
                   && std::ranges::all_of(fragments, [&](const QString& part) { return seen.contains(part); });
        });
        EXPECT_TRUE(found) << "the reader does not find " << fragments.join(", ").toStdString() << " in\n"
                           << seen.toStdString();
    }
};

} // namespace parvelo::test
