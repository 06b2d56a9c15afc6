#pragma once

#include <QString>
#include <optional>

namespace parvelo::fields {

/// Converts between a field's value and what its inputs hold.
template <class Model, class Raw>
class SmartFieldDataConverterBase {
public:
    virtual ~SmartFieldDataConverterBase() = default;

    [[nodiscard]] virtual Raw convertToRaw(const Model& model) const = 0;
    [[nodiscard]] virtual std::optional<Model> convertToModel(const Raw& raw) const = 0;
    /// The value as one line of text, which a collapsed combined field shows.
    [[nodiscard]] virtual QString displayText(const Model& model) const = 0;
};

} // namespace parvelo::fields
