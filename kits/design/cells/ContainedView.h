/*
 * Spells out at compile time what a view must offer before a container cell can host it, built up
 * from small concepts that can also be demanded alone. Being disabled is such a separate demand:
 * `ContainedView` does not include it.
 */
#pragma once

#include "kits/design/cells/Reusable.h"

#include <QString>
#include <QWidget>
#include <concepts>

namespace parvelo::design {

// The view names its own model type, and `configure` has to accept it as const.
template <class View>
concept BRMConfigurableView = requires(View& view, const typename View::ConfigurationModel& model)
{
    view.configure(model);
};

// `reuseId` must be callable on a const view.
template <class View>
concept BRMReuseIdAvailable = std::convertible_to<decltype(std::declval<const View&>().reuseId()), QString>;

template <class View>
concept BRMReusableView = BRMReuseIdAvailable<View> && Reusable<View>;

template <class View>
concept BRMSelectable = requires(View& view)
{
    view.setSelection(true);
};

template <class View>
concept BRMDisableable = requires(View& view)
{
    view.setDisabled(true);
};

/// What a container cell needs of the view that it hosts.
template <class View>
concept ContainedView =
    std::derived_from<View, QWidget> && BRMConfigurableView<View> && BRMReusableView<View> && BRMSelectable<View>;

} // namespace parvelo::design
