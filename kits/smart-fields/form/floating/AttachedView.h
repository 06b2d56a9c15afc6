#pragma once

#include "platform/ui/controls/View.h"

#include <functional>

namespace parvelo::fields {

/// Fades a hint or a list in right under a field, where it then stays however the field moves. A list, which stretches
/// to the container's bottom, stands over what it reaches, and keeps that from readers while it shows. A fade-out under
/// way is called off. Does nothing when the field is not inside the container. `placed` runs each time the view has
/// been given its frame, also when its content asks for another height.
void attachView(ui::View& view, QWidget& field, QWidget& container, bool stretchesToBottom,
                std::function<void()> placed = {});

/// Fades the view out, and then takes it out of its container and calls `removed`. A fade that a new attachment
/// calls off removes nothing.
void detachView(ui::View& view, std::function<void()> removed = {});

} // namespace parvelo::fields
