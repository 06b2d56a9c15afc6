#pragma once

#include "platform/core/time/Seconds.h"
#include "platform/ui/scrolling/ScrollView.h"
#include <QVBoxLayout>
#include <vector>

namespace parvelo::acquiring {

/// A scrolling column of rows, each as high as it asks to be.
class TableView : public ui::ScrollView {
public:
    explicit TableView(QWidget* parent = nullptr);

    /// The table owns its rows. A former row that is not among the new ones is deleted later.
    void setRows(const std::vector<QWidget*>& rows);
    [[nodiscard]] std::vector<QWidget*> rows() const;

    /// The row that is, or holds, the widget; none for a widget outside the table.
    [[nodiscard]] QWidget* rowContaining(const QWidget* widget) const;

    /// Leaves room for the keyboard at the bottom, and keeps the row being edited above it.
    void animateBottomInset(int inset, Seconds delay = {});

private:
    QVBoxLayout* m_rowsLayout;
};

} // namespace parvelo::acquiring
