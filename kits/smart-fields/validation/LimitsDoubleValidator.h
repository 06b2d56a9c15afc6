#pragma once

#include "kits/smart-fields/formatting/conversion/ITextConvertable.h"
#include "kits/smart-fields/formatting/conversion/SmartFieldDataConverterBase.h"
#include "kits/smart-fields/validation/SmartFieldValidator.h"

#include <QString>
#include <concepts>
#include <memory>
#include <optional>
#include <utility>

namespace parvelo::fields {

/// Requires a value within the limits, which are included. The value is judged as a field would read it from its text.
template <ITextConvertable T>
requires std::totally_ordered<T>
class LimitsDoubleValidator : public SmartFieldValidator<T> {
public:
    using Converter = SmartFieldDataConverterBase<T, QString>;

    LimitsDoubleValidator(T minValue, T maxValue, std::shared_ptr<Converter> converter)
        : m_minValue(std::move(minValue))
        , m_maxValue(std::move(maxValue))
        , m_converter(std::move(converter))
    {
    }

    [[nodiscard]] ValidationResult validate(const T& value) const override
    {
        const std::optional<T> read = m_converter->convertToModel(textOf(value));
        return this->validIf(read && m_minValue <= *read && *read <= m_maxValue);
    }

private:
    T m_minValue;
    T m_maxValue;
    std::shared_ptr<Converter> m_converter;
};

} // namespace parvelo::fields
