#pragma once

#include "kits/smart-fields/form/contract/ISmartFieldModule.h"

#include <memory>
#include <utility>
#include <vector>

namespace parvelo::fields {

using FieldModules = std::vector<std::shared_ptr<ISmartFieldModule>>;

/// One row of a form.
struct FieldLayoutType {
    enum class Kind { line, single };

    Kind kind = Kind::single;
    FieldModules modules;

    /// Fields side by side, with equal widths.
    [[nodiscard]] static FieldLayoutType line(FieldModules modules) { return {Kind::line, std::move(modules)}; }

    [[nodiscard]] static FieldLayoutType single(std::shared_ptr<ISmartFieldModule> module)
    {
        return {Kind::single, {std::move(module)}};
    }
};

} // namespace parvelo::fields
