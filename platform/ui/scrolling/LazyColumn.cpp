#include "platform/ui/scrolling/LazyColumn.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <ranges>
#include <utility>

namespace parvelo::ui {

namespace {

/// Rows are made this far ahead of the visible part, so that a scroll by a line or two finds them ready.
constexpr int madeAhead = 240;
/// And let go only this far behind it, so that scrolling to and fro does not make the same row again and again.
constexpr int keptBehind = 2 * madeAhead;

bool movesOrShows(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: return true;
    default: return false;
    }
}

} // namespace

LazyColumn::LazyColumn(QWidget* parent)
    : View(parent)
{
    watchAncestors();
}

void LazyColumn::reload(std::size_t count, RowMaker makeRow)
{
    for (QWidget* row : std::exchange(m_rows, {}) | std::views::values)
        dropRow(row);
    m_count = count;
    m_makeRow = std::move(makeRow);
    measureRows();
    updateGeometry();
    updateRows();
}

QSize LazyColumn::sizeHint() const
{
    const auto height = static_cast<std::int64_t>(m_rowSize.height()) * static_cast<std::int64_t>(m_count);
    return {m_rowSize.width(), static_cast<int>(std::min<std::int64_t>(height, QWIDGETSIZE_MAX))};
}

void LazyColumn::layoutSubviews()
{
    updateRows();
}

bool LazyColumn::event(QEvent* event)
{
    const bool result = View::event(event);
    reactTo(*event);
    return result;
}

bool LazyColumn::eventFilter(QObject* watched, QEvent* event)
{
    reactTo(*event);
    return View::eventFilter(watched, event);
}

void LazyColumn::reactTo(const QEvent& event)
{
    if (event.type() == QEvent::ParentChange)
        watchAncestors();
    if (movesOrShows(event))
        updateRows();
}

QWidget* LazyColumn::ensureRow(std::size_t index)
{
    const auto found = m_rows.find(index);
    if (found != m_rows.end())
        return found->second;
    return m_rows.emplace(index, makeRow(index)).first->second;
}

QWidget* LazyColumn::makeRow(std::size_t index)
{
    QWidget* made = m_makeRow(index);
    made->setParent(this);
    made->hide();
    return made;
}

/// Measured once, so that neither the rows that happen to be in sight nor the width can make the column jump.
void LazyColumn::measureRows()
{
    if (m_count == 0) {
        m_rowSize = {0, 0};
        return;
    }
    std::unique_ptr<QWidget> first(makeRow(0));
    const QSize hint = first->sizeHint();
    const int height = first->hasHeightForWidth() ? first->heightForWidth(hint.width()) : hint.height();
    m_rowSize = {hint.width(), std::max(height, 1)};
    // Nothing else knows of the row yet, so one that is not needed can go at once.
    if (!visibleRect().isEmpty())
        m_rows.emplace(0, first.release());
}

QRect LazyColumn::visibleRect() const
{
    if (!isVisible())
        return {};
    QRect area = rect();
    QPoint origin;
    for (const QWidget* widget = this; !widget->isWindow() && widget->parentWidget(); widget = widget->parentWidget()) {
        origin += widget->pos();
        area &= widget->parentWidget()->rect().translated(-origin);
    }
    return area;
}

void LazyColumn::watchAncestors()
{
    for (const QPointer<QWidget>& ancestor : std::exchange(m_watchedAncestors, {})) {
        if (ancestor)
            ancestor->removeEventFilter(this);
    }
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        ancestor->installEventFilter(this);
        m_watchedAncestors.emplace_back(ancestor);
    }
}

void LazyColumn::updateRows()
{
    if (m_isUpdating)
        return;
    const QScopedValueRollback updating(m_isUpdating, true);

    const QRect visible = visibleRect();
    if (visible.isEmpty() || m_count == 0) {
        for (QWidget* row : std::exchange(m_rows, {}) | std::views::values)
            dropRow(row);
        return;
    }

    const int height = m_rowSize.height();
    const auto indexAt = [&](int y) {
        return static_cast<std::size_t>(std::clamp<std::int64_t>(y / height, 0, static_cast<std::int64_t>(m_count)));
    };
    const std::size_t firstMade = indexAt(visible.top() - madeAhead);
    const std::size_t endMade = std::min(indexAt(visible.bottom() + madeAhead) + 1, m_count);
    const std::size_t firstKept = indexAt(visible.top() - keptBehind);
    const std::size_t endKept = std::min(indexAt(visible.bottom() + keptBehind) + 1, m_count);

    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (it->first < firstKept || it->first >= endKept) {
            dropRow(it->second);
            it = m_rows.erase(it);
        } else {
            ++it;
        }
    }
    for (std::size_t index = firstMade; index < endMade; ++index)
        ensureRow(index);
    for (const auto& [index, row] : m_rows) {
        row->setGeometry(0, static_cast<int>(index) * height, width(), height);
        row->show();
    }
}

/// A row may be in the middle of an event, such as the wheel turn that scrolled it away.
void LazyColumn::dropRow(QWidget* row)
{
    row->hide();
    row->deleteLater();
}

} // namespace parvelo::ui
