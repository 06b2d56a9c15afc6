/*
 * Names the part of a full name that a popular names query asks for, as sent in its type item.
 */
#pragma once

#include "kits/smart-fields/formatting/name/FullName.h"
#include "platform/core/WireName.h"

namespace parvelo::fields {

enum class PopularNameComponent { surname, name, patronymic };

[[nodiscard]] WireNames<PopularNameComponent> wireNames(PopularNameComponent);
[[nodiscard]] PopularNameComponent popularNameComponent(FullNameComponentType type);

} // namespace parvelo::fields
