#pragma once

#include <QString>

#include <typeinfo>

namespace parvelo {

/// The name of a class without its namespaces: "OrderError".
[[nodiscard]] QString unqualifiedTypeName(const std::type_info& type);

} // namespace parvelo
