/*
 * Builds the sheet around a list's view from fixed measures and the caller's compact height. It
 * takes the same background as the rows, so that no seam shows between them.
 */
#include "kits/smart-fields/form/suggest/picker/DataListPopover.h"

#include "kits/smart-fields/form/suggest/picker/DataListTableViewCell.h"
#include "platform/ui/drawing/SystemColors.h"

#include <chrono>
#include <utility>

namespace parvelo::fields {

namespace {

using design::BRMPopoverContainer;

constexpr std::chrono::milliseconds slideDuration{300};
constexpr int handleAreaHeight = 20;
constexpr int dragToChangeHeight = 60;
constexpr double cornerRadius = 16;
constexpr QSize handleSize{32, 4};

} // namespace

std::shared_ptr<BRMPopoverContainer> makeDataListPopover(std::shared_ptr<ui::ViewController> list, int compactHeight)
{
    const BRMPopoverContainer::Configuration configuration{
        .minHeight = compactHeight,
        .animationDuration = slideDuration,
        .headerHeight = handleAreaHeight,
        .shiftToTriggerStateChange = dragToChangeHeight,
        .selectableWhenReduced = true,
    };
    const BRMPopoverContainer::Style style{
        .cornerRadius = cornerRadius,
        .backgroundColor = dataListBackground(),
        .indicatorColor = ui::colors::separator(),
        .indicatorSize = handleSize,
        .shadowStyle = design::ShadowStyle::standard(),
    };
    // The container gets a function, not the view, so the view is asked for only when the function
    // is called. The function shares ownership of the list, which therefore lives at least as long
    // as the function.
    const auto listView = [list = std::move(list)] { return list->view(); };
    return std::make_shared<BRMPopoverContainer>(listView, configuration, style);
}

} // namespace parvelo::fields
