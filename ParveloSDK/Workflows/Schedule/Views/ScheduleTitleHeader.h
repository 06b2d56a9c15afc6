/*
 * Gives the heading a view of its own and hands out the label inside, so that the owner sets the
 * text directly.
 */
#pragma once

#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/View.h"

namespace parvelo {

/// The heading of the schedule.
class ScheduleTitleHeader final : public ui::View {
public:
    explicit ScheduleTitleHeader(QWidget* parent = nullptr);

    [[nodiscard]] ui::Label* titleLabel() const { return m_titleLabel; }

private:
    ui::Label* m_titleLabel;
};

} // namespace parvelo
