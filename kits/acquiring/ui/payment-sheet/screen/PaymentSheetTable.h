#pragma once

#include "kits/acquiring/ui/controls/TableView.h"
#include "kits/acquiring/ui/payment-sheet/screen/AcquiringViewTableViewCells.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace parvelo::acquiring {

/// Keeps a table in step with a list of rows. A row that stays keeps its cell, and so its input and its focus.
class PaymentSheetTable {
public:
    using CellMaker = std::function<QWidget*(const AcquiringViewTableViewCells&)>;

    [[nodiscard]] const SheetRows& rows() const { return m_rows; }
    void show(SheetRows rows, TableView& tableView, const CellMaker& makeCell);

private:
    [[nodiscard]] QWidget* takeCell(const AcquiringViewTableViewCells& row);

    SheetRows m_rows;
    /// One for each row; the table view owns them.
    std::vector<QPointer<QWidget>> m_cells;
};

} // namespace parvelo::acquiring
