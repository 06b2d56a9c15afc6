#pragma once

#include "ParveloSDK/Workflows/Schedule/ScheduleDetailsViewModel.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace parvelo {

class ScheduleItemHeader;
class ScheduleRowList;
class ScheduleTitleCell;
class ScheduleTitleHeader;

/// The scrolling part of the schedule: the title, the store with the order's items, and the parts.
class ScheduleDetailsView final : public ui::ScrollView {
public:
    explicit ScheduleDetailsView(QWidget* parent = nullptr);

    /// The items stay open or closed, as the customer left them.
    void setModel(const ScheduleDetailsViewModel& model);

private:
    void toggleItems();

    ScheduleTitleHeader* m_titleHeader;
    ScheduleTitleCell* m_titleCell;
    ScheduleItemHeader* m_itemHeader;
    ScheduleRowList* m_items;
    ScheduleRowList* m_payments;
};

} // namespace parvelo
