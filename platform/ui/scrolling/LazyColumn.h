#pragma once

#include "platform/ui/controls/View.h"

#include <QPointer>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace parvelo::ui {

/// A column of rows of one height, of which only those in sight exist, however long it is.
///
/// A row is made as it comes into view, inside whatever scroll views and parents clip the column, and let go once it
/// is well out of it; a hidden column holds none. The first row made gives every row its height.
class LazyColumn : public View {
public:
    /// A new row for a position; the column then owns it.
    using RowMaker = std::function<QWidget*(std::size_t index)>;

    explicit LazyColumn(QWidget* parent = nullptr);

    /// Lets go of every row.
    void reload(std::size_t count, RowMaker makeRow);

    [[nodiscard]] std::size_t rowCount() const { return m_count; }

    /// All the rows, as wide as the first asks; it makes a row to measure when none exists.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void layoutSubviews() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Makes the row unless it exists.
    QWidget* ensureRow(std::size_t index) const;
    [[nodiscard]] int rowHeight() const;
    /// The part of the column that the parents around it leave uncut, in its own coordinates.
    [[nodiscard]] QRect visibleRect() const;
    /// To an event of the column's own or of one of its ancestors: each may move it in or out of sight.
    void reactTo(const QEvent& event);
    void watchAncestors();
    void updateRows();
    void dropRow(QWidget* row) const;

    std::size_t m_count = 0;
    RowMaker m_makeRow;
    mutable std::map<std::size_t, QWidget*> m_rows;
    /// By the width it was measured at.
    mutable std::optional<std::pair<int, int>> m_rowHeight;
    std::vector<QPointer<QWidget>> m_watchedAncestors;
    bool m_isUpdating = false;
};

} // namespace parvelo::ui
