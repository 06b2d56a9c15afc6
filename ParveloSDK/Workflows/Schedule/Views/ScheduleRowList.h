#pragma once

#include "platform/ui/controls/View.h"

#include <vector>

namespace parvelo {

/// A column of rows that can fold away, sliding over whatever lies below.
class ScheduleRowList final : public ui::View {
public:
    enum class State { collapsed, expanded };

    explicit ScheduleRowList(State state, QWidget* parent = nullptr);

    /// Replaces the rows with one `Cell` for each model.
    template <class Cell, class Model>
    void reload(const std::vector<Model>& models)
    {
        std::vector<QWidget*> rows;
        for (const Model& model : models)
            rows.push_back(new Cell(model));
        setRows(rows);
    }

    [[nodiscard]] bool isCollapsed() const { return m_state == State::collapsed; }
    void toggle();

protected:
    void layoutSubviews() override;

private:
    void setRows(const std::vector<QWidget*>& rows);
    void setOpenShare(double share);

    State m_state;
    /// How much of the column shows, from 0 to 1.
    double m_openShare;
    ui::View* m_column = nullptr;
};

} // namespace parvelo
