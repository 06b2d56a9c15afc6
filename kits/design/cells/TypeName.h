#pragma once

#include <QString>
#include <typeinfo>

namespace parvelo::design {

/// The type's own name, without the namespaces and classes around it; a cell's reuse identifier.
[[nodiscard]] QString typeNameWithoutModule(const std::type_info& type, bool dropsGenericArguments = false);

} // namespace parvelo::design
