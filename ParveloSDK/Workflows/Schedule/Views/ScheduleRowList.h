#pragma once

#include "platform/ui/controls/View.h"
#include "platform/ui/scrolling/LazyColumn.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <vector>

namespace parvelo {

/// A column of rows that can fold away, sliding over whatever lies below. Only the rows in sight are built, so an order
/// of many thousand lines costs no more than one of ten.
class ScheduleRowList final : public ui::View {
public:
    enum class State { collapsed, expanded };

    explicit ScheduleRowList(State state, QWidget* parent = nullptr);

    /// Replaces the rows with one for each model, which `makeCell` builds when it comes into sight.
    template <class Model, std::invocable<const Model&> MakeCell>
    void reload(const std::vector<Model>& models, MakeCell makeCell)
    {
        const auto shared = std::make_shared<const std::vector<Model>>(models);
        m_column->reload(shared->size(),
                         [shared, makeCell](std::size_t index) -> QWidget* { return makeCell((*shared)[index]); });
        setOpenShare(m_openShare);
    }

    [[nodiscard]] bool isCollapsed() const { return m_state == State::collapsed; }
    void toggle();

protected:
    void layoutSubviews() override;

private:
    void setOpenShare(double share);

    State m_state;
    /// How much of the column shows, from 0 to 1.
    double m_openShare;
    ui::LazyColumn* m_column;
};

} // namespace parvelo
