#pragma once

#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/View.h"

namespace parvelo {

/// The text under the heading that explains the schedule.
class ScheduleTitleCell final : public ui::View {
public:
    explicit ScheduleTitleCell(QWidget* parent = nullptr);

    [[nodiscard]] ui::Label* titleLabel() const { return m_titleLabel; }

private:
    ui::Label* m_titleLabel;
};

} // namespace parvelo
