/*
 * Keeps rows in a vertical column and moves cells between it and one queue of free cells for each
 * registered type. A reload takes the mark off, retires the old rows, then asks the caller for the
 * new ones, which may come out of those queues. Taps and the mark both go by position in m_rows,
 * so its order has to match that of the rows in the column.
 */
#include "kits/smart-fields/form/suggest/TableView.h"

#include "kits/design/cells/TypeName.h"
#include "kits/design/colors/SmartFieldsColors.h"
#include "kits/design/layout/Column.h"
#include "platform/core/Callback.h"
#include "platform/core/ProgrammingError.h"
#include "platform/ui/controls/Accessibility.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/drawing/SystemColors.h"
#include "platform/ui/gestures/TapGestureRecognizer.h"

#include <algorithm>
#include <utility>

namespace parvelo::fields {

namespace {

/// As wide as the focus ring of a control.
constexpr double markWidth = 2;

/// A reader takes a row for one item of the list, named by the texts that it shows, and finds nothing inside it.
void describeRowToReaders(ui::View& row)
{
    // Labels are sought at every depth and empty ones skipped: two labels "Main St" and "12" give
    // the name "Main St, 12". The cell must already hold its new text.
    QStringList texts;
    for (QWidget* child : row.findChildren<QWidget*>()) {
        const auto* label = dynamic_cast<ui::Label*>(child);
        if (label && !label->text().isEmpty()) {
            texts.append(label->text());
        }
    }
    for (QWidget* child : row.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        ui::setConcealedFromReaders(*child, true);
    }
    ui::setAccessibleRole(row, QAccessible::ListItem);
    row.setAccessibleName(texts.join(", "));
}

} // namespace

TableView::TableView(QWidget* parent)
    : ScrollView(parent)
    , m_column(design::makeColumn(contentView()))
{
    ui::setAccessibleRole(*contentView(), QAccessible::List);
}

void TableView::reloadData(std::size_t rowCount, const CellSource& cellForRow)
{
    // Must come first, while m_rows still holds the marked cell: the cell gets its own look back
    // before it is queued for another row.
    setHighlightedRow(std::nullopt);
    // From the bottom up, so that each reusable cell comes back in the row that it had.
    for (; !m_rows.empty(); m_rows.pop_back()) {
        retireRow(m_rows.back());
    }
    for (std::size_t row = 0; row < rowCount; ++row) {
        appendRow(cellForRow(row));
    }
    setNeedsLayout();
}

void TableView::setHighlightedRow(std::optional<std::size_t> row)
{
    // With 3 rows, asking for row 3 just clears the mark.
    if (row && *row >= m_rows.size()) {
        row.reset();
    }
    // The old look is put back before the next one is saved, so marking the same row twice does
    // not save the mark as the row's own look.
    if (m_highlightedRow && *m_highlightedRow < m_rows.size()) {
        ui::View* marked = m_rows[*m_highlightedRow];
        marked->setBackgroundColor(m_unmarked.background);
        marked->setBorder(m_unmarked.borderWidth, m_unmarked.borderColor);
    }
    m_highlightedRow = row;
    if (row) {
        ui::View* marked = m_rows[*row];
        m_unmarked = {marked->backgroundColor(), marked->borderWidth(), marked->borderColor()};
        // The pressed colour alone can hardly be told from white: the outline is the one that Tab draws.
        marked->setBackgroundColor(design::smartFieldsSuggestBackground());
        marked->setBorder(markWidth, ui::colors::systemBlue());
        ui::scrollIntoView(marked);
    }
}

void TableView::setHeaderView(ui::View* header)
{
    delete std::exchange(m_headerView, header);
    if (header) {
        m_column->insertWidget(0, header);
        header->show();
    }
    setNeedsLayout();
}

ui::View* TableView::takeFreeCell(const std::type_info& type)
{
    const auto queue = m_reuseQueues.find(type);
    if (queue == m_reuseQueues.end()) {
        programmingError("Could not dequeue cell with identifier: " + design::typeNameWithoutModule(type));
    }
    std::vector<ui::View*>& cells = queue->second;
    if (cells.empty()) {
        return nullptr;
    }
    ui::View* cell = cells.back();
    cells.pop_back();
    return cell;
}

void TableView::appendRow(ui::View* cell)
{
    // A retired cell stays a child of the content view, so it still has its recognizer; a second
    // one would report a tap twice.
    const bool isNew = cell->parentWidget() != contentView();
    if (isNew) {
        new ui::TapGestureRecognizer(cell, [this, cell] { select(cell); });
    }
    describeRowToReaders(*cell);
    m_rows.push_back(cell);
    m_column->addWidget(cell);
    cell->show();
}

void TableView::retireRow(ui::View* cell)
{
    m_column->removeWidget(cell);
    cell->hide();
    const auto queue = m_reuseQueues.find(typeid(*cell));
    if (queue == m_reuseQueues.end()) {
        // Deferred, since the reload may have been started by a tap on this very cell.
        cell->deleteLater();
    } else {
        queue->second.push_back(cell);
    }
}

void TableView::select(const ui::View* cell)
{
    // The row is looked up at the time of the tap, because a reused cell may have changed place; a
    // retired cell is not found and reports nothing.
    const auto found = std::ranges::find(m_rows, cell);
    if (found != m_rows.end()) {
        callIfSet(onSelectRow, static_cast<std::size_t>(found - m_rows.begin()));
    }
}

} // namespace parvelo::fields
