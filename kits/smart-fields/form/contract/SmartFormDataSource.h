#pragma once

#include "kits/smart-fields/form/contract/FieldLayoutType.h"

#include <QString>
#include <optional>
#include <vector>

namespace parvelo::fields {

/// The owner of a form's modules. The rows must not change once the form is built.
class SmartFormDataSource {
public:
    virtual ~SmartFormDataSource() = default;

    [[nodiscard]] virtual std::vector<FieldLayoutType> layoutModules() const = 0;
};

class SmartFormConfigurationDataSource {
public:
    virtual ~SmartFormConfigurationDataSource() = default;

    /// Takes the place of the standard titles.
    [[nodiscard]] virtual std::optional<QString> nextButtonTitle() const = 0;
};

} // namespace parvelo::fields
