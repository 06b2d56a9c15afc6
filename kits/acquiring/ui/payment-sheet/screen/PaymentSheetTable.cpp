#include "kits/acquiring/ui/payment-sheet/screen/PaymentSheetTable.h"

#include <utility>

namespace parvelo::acquiring {

void PaymentSheetTable::show(SheetRows rows, TableView& tableView, const CellMaker& makeCell)
{
    if (rows == m_rows) {
        return;
    }
    std::vector<QWidget*> cells;
    for (const auto& row : rows) {
        QWidget* kept = takeCell(row);
        cells.push_back(kept ? kept : makeCell(row));
    }
    m_rows = std::move(rows);
    m_cells.assign(cells.begin(), cells.end());
    tableView.setRows(cells);
}

QWidget* PaymentSheetTable::takeCell(const AcquiringViewTableViewCells& row)
{
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        if (m_cells[index] && m_rows[index] == row) {
            return std::exchange(m_cells[index], nullptr);
        }
    }
    return nullptr;
}

} // namespace parvelo::acquiring
