#pragma once

#include "kits/smart-fields/formatting/conversion/SmartFieldDataConverterBase.h"
#include "kits/smart-fields/formatting/name/FullName.h"

#include <QString>
#include <optional>
#include <vector>

namespace parvelo::fields {

/// The text of each input of a combined field, in their order.
using ComponentTexts = std::vector<std::optional<QString>>;

/// Spreads a full name over the inputs of a combined field and joins it again.
class FullNameDataCombiner : public SmartFieldDataConverterBase<FullName, ComponentTexts> {
public:
    FullNameDataCombiner(QString separator, std::vector<FullNameComponentType> components);

    [[nodiscard]] ComponentTexts convertToRaw(const FullName& name) const override;
    /// Nothing unless there is one entry for each component.
    [[nodiscard]] std::optional<FullName> convertToModel(const ComponentTexts& texts) const override;
    /// The parts that are not empty, with the separator between them.
    [[nodiscard]] QString displayText(const FullName& name) const override;

private:
    [[nodiscard]] QString textOfComponent(FullNameComponentType type, const ComponentTexts& texts) const;

    QString m_separator;
    std::vector<FullNameComponentType> m_components;
};

} // namespace parvelo::fields
