#pragma once

namespace parvelo::design {

/// A view that can be returned to its empty state.
template <class View>
concept Reusable = requires(View& view)
{
    view.prepareForReuse();
};

} // namespace parvelo::design
