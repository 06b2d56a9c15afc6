#pragma once

#include "kits/design/editing/IBRMNumberEditor.h"
#include "kits/smart-fields/formatting/conversion/TextSmartFieldDataConverterBase.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo::fields {

/// Reads an amount as its editor shows it. A full stop is taken for the decimal separator too.
class DecimalSmartFieldDataConverterBase : public TextSmartFieldDataConverterBase<Decimal> {
public:
    DecimalSmartFieldDataConverterBase(std::shared_ptr<design::IBRMNumberEditor> numberEditor,
                                       QString decimalSeparator);

    [[nodiscard]] std::optional<Decimal> convertToModel(const QString& text) const override;

private:
    std::shared_ptr<design::IBRMNumberEditor> m_numberEditor;
    QString m_decimalSeparator;
};

} // namespace parvelo::fields
