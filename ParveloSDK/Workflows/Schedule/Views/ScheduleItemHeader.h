#pragma once

#include "ParveloSDK/Workflows/Schedule/ScheduleDetailsViewModel.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"

namespace parvelo {

/// The store and the order's total. Its owner shows or hides the items on `onTap`.
class ScheduleItemHeader final : public ui::Control {
public:
    explicit ScheduleItemHeader(QWidget* parent = nullptr);

    void configure(const ScheduleDetailsViewModel& model);

    /// Turns the arrow down while the items show.
    void setItemsHidden(bool hidden);

private:
    ui::ImageView* m_iconView;
    ui::Label* m_titleLabel;
    ui::Label* m_subtitleLabel;
    ui::ImageView* m_arrowView;
};

} // namespace parvelo
