#pragma once

namespace parvelo::design {

/// A view that shows a value of its `Configuration` type.
template <class View>
concept Configurable = requires(View& view, const typename View::Configuration& configuration)
{
    view.configure(configuration);
};

} // namespace parvelo::design
