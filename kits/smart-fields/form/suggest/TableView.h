#pragma once

#include "platform/ui/scrolling/ScrollView.h"

#include <QVBoxLayout>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <typeindex>
#include <vector>

namespace parvelo::fields {

/// A scrolling column of a few dozen rows that size themselves. Rows of a registered type are used again when the data
/// is reloaded.
class TableView : public ui::ScrollView {
public:
    /// Gives a dequeued row, or a new one, which the table then owns.
    using CellSource = std::function<ui::View*(std::size_t row)>;

    explicit TableView(QWidget* parent = nullptr);

    template <class Cell>
    void registerCell()
    {
        m_reuseQueues.try_emplace(typeid(Cell));
    }

    /// A row that is free, or else a new one. A type that was not registered is a programming error.
    template <class Cell>
    [[nodiscard]] Cell* dequeueReusableCell()
    {
        auto* cell = static_cast<Cell*>(takeFreeCell(typeid(Cell)));
        if (!cell) {
            return new Cell;
        }
        cell->prepareForReuse();
        return cell;
    }

    /// Also takes the keyboard's mark away.
    void reloadData(std::size_t rowCount, const CellSource& cellForRow);

    /// The row that the keyboard has marked, to be picked with Return; it is shown pressed and outlined, and kept in
    /// view.
    [[nodiscard]] std::optional<std::size_t> highlightedRow() const { return m_highlightedRow; }
    void setHighlightedRow(std::optional<std::size_t> row);

    /// Scrolls with the rows, above the first. The table owns it; null removes it.
    [[nodiscard]] ui::View* headerView() const { return m_headerView; }
    void setHeaderView(ui::View* header);

    /// Only ever called with a row of the latest reload.
    std::function<void(std::size_t row)> onSelectRow;

private:
    [[nodiscard]] ui::View* takeFreeCell(const std::type_info& type);
    void appendRow(ui::View* cell);
    void retireRow(ui::View* cell);
    void select(const ui::View* cell);

    QVBoxLayout* m_column;
    ui::View* m_headerView = nullptr;
    std::vector<ui::View*> m_rows;
    std::optional<std::size_t> m_highlightedRow;
    /// What the marked row looked like before.
    struct Look {
        ui::Color background = Qt::transparent;
        double borderWidth = 0;
        ui::Color borderColor;
    };
    Look m_unmarked;
    std::map<std::type_index, std::vector<ui::View*>> m_reuseQueues;
};

} // namespace parvelo::fields
