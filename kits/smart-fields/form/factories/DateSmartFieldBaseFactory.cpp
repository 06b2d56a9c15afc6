/*
 * Assembles a text field whose value is a QDateTime. The mask formatter, the hint views and the
 * validators come from the three injected factories, and the finished context and look are handed
 * to the text module. The requested rules are gathered into one container validator, which the
 * validation context carries together with the emptiness policy.
 */
#include "kits/smart-fields/form/factories/DateSmartFieldBaseFactory.h"

#include "kits/smart-fields/form/text/TextSmartFieldModuleBase.h"
#include "kits/smart-fields/formatting/BRFLocalizable.h"
#include "kits/smart-fields/formatting/DateMaskFormatter.h"
#include "kits/smart-fields/validation/SmartFieldValidatorContainer.h"

#include <utility>

namespace parvelo::fields {

namespace {

// Ten characters in the shape of "dd.MM.yyyy"; the placeholder below has the same length and puts
// its dots in the same places.
const QString dateMask = QStringLiteral("__.__.____");
const QString defaultPlaceholder = QStringLiteral("ДД.ММ.ГГГГ");

} // namespace

DateSmartFieldBaseFactory::DateSmartFieldBaseFactory(std::shared_ptr<IFormattersFactory> formattersFactory,
                                                     std::shared_ptr<IHintViewsFactory> hintViewFactory,
                                                     std::shared_ptr<IDateValidatorsFactory> validatorsFactory)
    : m_formattersFactory(std::move(formattersFactory))
    , m_hintViewFactory(std::move(hintViewFactory))
    , m_validatorsFactory(std::move(validatorsFactory))
{
}

std::shared_ptr<TextFieldModule>
DateSmartFieldBaseFactory::makeDateField(const DateFieldConfiguration& configuration) const
{
    // Made anew on each call, so no two fields share a formatter.
    const auto formatter = std::make_shared<DateMaskFormatter>(m_formattersFactory->makeMaskFormatter(dateMask));
    // An absent hint is passed on as absent, not as an empty string, because the configuration
    // gives the two different meanings.
    const TextFieldContext<QDateTime> context{
        .validationContext =
            ValidationContext<QDateTime>::make(makeValidator(configuration.validations), configuration.emptinessPolicy),
        .formatter = FormatterContext::textFormatter(formatter),
        .hintProvider = makeHintProvider(*m_hintViewFactory, configuration.hint),
        .incompleteMessage = BRFLocalizable::Validation::dateLengthError(),
    };
    const SFTextInputViewConfiguration look{
        .baseConfiguration = {.title = configuration.title,
                              .placeholder = configuration.placeholder.value_or(defaultPlaceholder),
                              .clearButtonEnabled = true},
        // A date is written with dots between its parts: a pad of digits alone would drop the dot after a day of
        // one digit, and the next digit would join that day.
        .textViewConfiguration = {.traits = {.keyboardType = ui::KeyboardType::decimalPad}},
    };
    return TextSmartFieldModuleBase<QDateTime>::make(context, look);
}

// Makes one validator per rule and keeps the order of the rules. An empty list gives a container
// without validators, not a null pointer.
ValidatorPtr<QDateTime> DateSmartFieldBaseFactory::makeValidator(const std::vector<DateValidationType>& rules) const
{
    auto container = std::make_shared<SmartFieldValidatorContainer<QDateTime>>();
    for (const DateValidationType& rule : rules) {
        container->validators.push_back(m_validatorsFactory->makeValidator(rule, nullptr));
    }
    return container;
}

} // namespace parvelo::fields
