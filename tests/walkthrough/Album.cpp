/*
 * Saves numbered pictures of a host window into a folder that is emptied first, so no picture of
 * an earlier run remains. add() waits for the window to come to rest and then hands over to
 * addMoving(), which saves at once.
 */
#include "tests/walkthrough/Album.h"

#include "tests/support/Wait.h"

#include <QDeadlineTimer>
#include <QImage>
#include <iostream>
#include <stdexcept>

namespace parvelo::test {

namespace {

using namespace std::chrono_literals;

/// Long enough for a downloaded picture or a web page's next frame, and shorter than a caret's blink.
constexpr auto stillSpan = 300ms;
constexpr auto longestUnrest = 3s;

} // namespace

Album::Album(const HostWindow& host, const QString& folder)
    : m_host(host)
    , m_folder(folder)
{
    if (!m_folder.removeRecursively() || !m_folder.mkpath("."))
        throw std::runtime_error("Cannot prepare " + folder.toStdString());
}

void Album::add(const QString& name)
{
    // Each pass waits up to 300 ms for a picture that differs; a quiet span ends the loop. After 3
    // s the picture is taken anyway, so a screen that never rests cannot hang the run.
    const QDeadlineTimer deadline(longestUnrest);
    bool hasChanged = true;
    while (hasChanged && !deadline.hasExpired()) {
        const QImage before = m_host.widget()->grab().toImage();
        hasChanged = waitUntil([&] { return m_host.widget()->grab().toImage() != before; }, stillSpan);
    }
    addMoving(name);
}

void Album::addMoving(const QString& name)
{
    finishAnimations();
    // Counted up first and padded to two digits, so that names sort in the order taken: 7 gives
    // "07-".
    const QString path = m_folder.filePath(QString("%1-%2.png").arg(++m_count, 2, 10, QChar('0')).arg(name));
    if (!m_host.widget()->grab().save(path))
        throw std::runtime_error("Cannot write " + path.toStdString());
    std::cout << "screen: " << path.toStdString() << std::endl;
}

} // namespace parvelo::test
