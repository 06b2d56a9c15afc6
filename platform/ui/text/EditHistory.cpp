/*
 * Keeps undo and redo as two stacks of whole texts: a step moves between them, and a new edit
 * empties the redo side.
 */
#include "platform/ui/text/EditHistory.h"

namespace parvelo::ui {

namespace {

constexpr qsizetype maximumDepth = 100;

std::optional<QString> step(QStringList& from, QStringList& to, const QString& currentText)
{
    if (from.isEmpty()) {
        return std::nullopt;
    }
    // With earlier texts A and B and current text C, stepping back returns B and keeps C for
    // stepping forward.
    to.append(currentText);
    return from.takeLast();
}

} // namespace

void EditHistory::record(const QString& oldText)
{
    m_later.clear();
    m_earlier.append(oldText);
    if (m_earlier.size() > maximumDepth) {
        m_earlier.removeFirst();
    }
}

std::optional<QString> EditHistory::stepBack(const QString& currentText)
{
    return step(m_earlier, m_later, currentText);
}

std::optional<QString> EditHistory::stepForward(const QString& currentText)
{
    return step(m_later, m_earlier, currentText);
}

} // namespace parvelo::ui
