#pragma once

#include "tests/support/HostWindow.h"

#include <QDir>
#include <QString>

namespace parvelo::test {

/// Numbered pictures of a window, in a folder that it empties first.
class Album {
public:
    Album(const HostWindow& host, const QString& folder);

    /// Waits until the window has stopped changing, and saves it as "01-<name>.png" and so on.
    void add(const QString& name);
    /// The same without waiting, for a screen whose spinner never rests.
    void addMoving(const QString& name);

private:
    const HostWindow& m_host;
    QDir m_folder;
    int m_count = 0;
};

} // namespace parvelo::test
