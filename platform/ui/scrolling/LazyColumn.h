#pragma once

#include "platform/ui/controls/View.h"

#include <QPointer>
#include <cstddef>
#include <functional>
#include <map>
#include <vector>

namespace parvelo::ui {

/// A column of rows of one height, of which only those in sight exist, however long it is.
///
/// A row is made as it comes into view, inside whatever scroll views and parents clip the column, and let go once it
/// is well out of it; a hidden column holds none. The first row, made and measured once when the rows are given, gives
/// every row its height and the column its width; neither follows the width the column is given.
class LazyColumn : public View {
public:
    /// A new row for a position; the column then owns it.
    using RowMaker = std::function<QWidget*(std::size_t index)>;

    explicit LazyColumn(QWidget* parent = nullptr);

    /// Lets go of every row, and makes the first to measure it.
    void reload(std::size_t count, RowMaker makeRow);

    [[nodiscard]] std::size_t rowCount() const { return m_count; }

    /// All the rows, as wide as the first asks.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void layoutSubviews() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Makes the row unless it exists.
    QWidget* ensureRow(std::size_t index);
    [[nodiscard]] QWidget* makeRow(std::size_t index);
    /// Measures the first row, which is kept if it may be needed.
    void measureRows();
    /// The part of the column that the parents around it leave uncut, in its own coordinates.
    [[nodiscard]] QRect visibleRect() const;
    /// To an event of the column's own or of one of its ancestors: each may move it in or out of sight.
    void reactTo(const QEvent& event);
    void watchAncestors();
    void updateRows();
    static void dropRow(QWidget* row);

    std::size_t m_count = 0;
    RowMaker m_makeRow;
    std::map<std::size_t, QWidget*> m_rows;
    /// The first row's width hint and every row's height.
    QSize m_rowSize{0, 0};
    std::vector<QPointer<QWidget>> m_watchedAncestors;
    bool m_isUpdating = false;
};

} // namespace parvelo::ui
