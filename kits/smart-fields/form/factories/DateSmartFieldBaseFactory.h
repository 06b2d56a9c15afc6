#pragma once

#include "kits/smart-fields/form/hint/HintViewsFactory.h"
#include "kits/smart-fields/form/text/TextFieldModule.h"
#include "kits/smart-fields/formatting/FormattersFactory.h"
#include "kits/smart-fields/validation/ValidationEmptinessPolicy.h"
#include "kits/smart-fields/validation/date/DateValidatorsFactory.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo::fields {

struct DateFieldConfiguration {
    QString title;
    /// "ДД.ММ.ГГГГ" when absent.
    std::optional<QString> placeholder;
    /// Without one the field has no hint view; an empty one leaves room for messages only.
    std::optional<QString> hint;
    ValidationEmptinessPolicy emptinessPolicy;
    std::vector<DateValidationType> validations;
};

class IDateSmartFieldBaseFactory {
public:
    virtual ~IDateSmartFieldBaseFactory() = default;

    /// A field for "dd.MM.yyyy" whose value is a `QDateTime`: that day's midnight in GMT.
    [[nodiscard]] virtual std::shared_ptr<TextFieldModule>
    makeDateField(const DateFieldConfiguration& configuration) const = 0;
};

class DateSmartFieldBaseFactory final : public IDateSmartFieldBaseFactory {
public:
    DateSmartFieldBaseFactory(std::shared_ptr<IFormattersFactory> formattersFactory,
                              std::shared_ptr<IHintViewsFactory> hintViewFactory,
                              std::shared_ptr<IDateValidatorsFactory> validatorsFactory);

    [[nodiscard]] std::shared_ptr<TextFieldModule>
    makeDateField(const DateFieldConfiguration& configuration) const override;

private:
    [[nodiscard]] ValidatorPtr<QDateTime> makeValidator(const std::vector<DateValidationType>& rules) const;

    std::shared_ptr<IFormattersFactory> m_formattersFactory;
    std::shared_ptr<IHintViewsFactory> m_hintViewFactory;
    std::shared_ptr<IDateValidatorsFactory> m_validatorsFactory;
};

} // namespace parvelo::fields
