#pragma once

#include "tests/support/Wait.h"
#include "tests/support/flow/PurchaseFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <gmock/gmock.h>
#include <tuple>
#include <utility>

namespace parvelo::test {

/// A regular expression that matches the text as it stands.
inline QString literally(const QString& text)
{
    QString pattern;
    for (const QChar character : text) {
        if (QStringView(u"\\^$.|?*+()[]{}").contains(character))
            pattern += '\\';
        pattern += character;
    }
    return pattern;
}

/// A purchase whose screens a screen reader in another process reads over the accessibility bus.
class ReaderFixture : public PurchaseFixture {
protected:
    /// Runs the reader's script while this process goes on answering the bus: its output, or why it failed.
    [[nodiscard]] std::pair<bool, QString> runReader()
    {
        QProcess reader;
        reader.start("/usr/bin/python3", {PARVELO_SOURCE_DIR "/scripts/reader-view.py", "parvelo-tests"});
        const bool ended = waitUntil([&] { return reader.state() == QProcess::NotRunning; });
        const bool succeeded = ended && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
        return {succeeded,
                QString::fromUtf8(succeeded ? reader.readAllStandardOutput() : reader.readAllStandardError())};
    }

    /// Reads until the reader finds every fragment: the application joins the bus, and the engine hands its tree
    /// over, a moment after the page shows.
    void expectReaderFinds(const QStringList& fragments)
    {
        QStringList patterns;
        for (const QString& fragment : fragments)
            patterns.append(literally(fragment));
        expectReaderMatches(patterns);
    }

    /// As `expectReaderFinds`, with each part a regular expression over the reader's lines.
    void expectReaderMatches(const QStringList& patterns)
    {
        QString seen;
        const bool found = waitUntil([&] {
            bool succeeded = false;
            std::tie(succeeded, seen) = runReader();
            return succeeded && std::ranges::all_of(patterns, [&](const QString& pattern) {
                       return QRegularExpression(pattern).match(seen).hasMatch();
                   });
        });
        EXPECT_TRUE(found) << "the reader does not find " << patterns.join(", ").toStdString() << " in\n"
                           << seen.toStdString();
    }
};

} // namespace parvelo::test
