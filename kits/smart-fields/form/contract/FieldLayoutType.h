#pragma once

#include "kits/smart-fields/form/contract/ISmartFieldModule.h"

#include <memory>
#include <utility>
#include <vector>

namespace parvelo::fields {

using FieldModules = std::vector<std::shared_ptr<ISmartFieldModule>>;

/// One row of a form: its fields stand side by side, with equal widths.
struct FieldLayoutType {
    FieldModules modules;

    [[nodiscard]] static FieldLayoutType line(FieldModules modules) { return {std::move(modules)}; }
    [[nodiscard]] static FieldLayoutType single(std::shared_ptr<ISmartFieldModule> module)
    {
        return line({std::move(module)});
    }
};

} // namespace parvelo::fields
