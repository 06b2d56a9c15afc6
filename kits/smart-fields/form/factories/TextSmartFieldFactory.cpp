#include "kits/smart-fields/form/factories/TextSmartFieldFactory.h"

#include "kits/smart-fields/form/suggest/NameSuggestListCellProvider.h"
#include "kits/smart-fields/form/suggest/SFListSuggestCoordinator.h"
#include "kits/smart-fields/form/text/TextSmartFieldModuleBase.h"
#include "kits/smart-fields/formatting/BRFLocalizable.h"
#include "kits/smart-fields/formatting/RussianPhoneMaskFormatter.h"
#include "kits/smart-fields/suggestions/email/EmailSuggestDataProvider.h"
#include "kits/smart-fields/suggestions/names/NameComponentSuggestDataProvider.h"
#include "kits/smart-fields/validation/SmartFieldValidatorContainer.h"
#include "platform/core/Overloaded.h"

#include <utility>

namespace parvelo::fields {

namespace {

using Module = TextSmartFieldModuleBase<QString>;
using Validation = ValidationContext<QString>;

const QString phonePrefix = QStringLiteral("+7 ");
const QString phoneMask = QStringLiteral("+7 (___) ___-__-__");
const QString operatorCodePattern = QStringLiteral(R"(\+7\ {1}\({1}([3489]\d\d)\){1}\ {1}\d\d\d\-{1}\d\d\-{1}\d\d)");

// The address as mail services hand them out. Before the "@": letters of any script, digits, "_", "-" and "+" in
// dot-separated words, at most 64 characters. After it: host-name labels of ASCII letters, digits and inner hyphens,
// at most 63 characters each, and a top-level domain of letters or in its ASCII form ("xn--p1ai"), in either case
// as host names are; at most 254 characters in all.
const QString emailLocalPart = QStringLiteral(R"((?=[^@]{1,64}@)[-+\w]+(?:\.[-+\w]+)*)");
const QString emailHostLabel = QStringLiteral(R"([A-Za-z0-9](?:[-A-Za-z0-9]{0,61}[A-Za-z0-9])?)");
const QString emailTopLevelDomain =
    QStringLiteral(R"((?:[A-Za-z]{2,63}|[Xx][Nn]--[A-Za-z0-9](?:[-A-Za-z0-9]{0,57}[A-Za-z0-9])?))");
const QString emailPattern =
    QStringLiteral(R"(^(?=.{1,254}$)%1@(?:%2\.)+%3$)").arg(emailLocalPart, emailHostLabel, emailTopLevelDomain);

std::shared_ptr<ISFSuggestCoordinatorInput> makeEmailSuggestions(const SuggestionsSession& session)
{
    return std::make_shared<SFListSuggestCoordinator<TextSuggestElement>>(
        std::make_shared<EmailSuggestDataProvider>(std::make_shared<EmailDomainsService>(session)),
        std::make_shared<SuggestListCellProviderBase<TextSuggestElement>>());
}

std::shared_ptr<ISFSuggestCoordinatorInput>
makeNameSuggestions(const FullNameFieldConfiguration::ComponentConfiguration& component)
{
    auto provider = std::make_shared<NameComponentSuggestDataProvider>(
        popularNameComponent(component.type), component.suggestsContext,
        std::make_shared<PopularNamesService>(component.suggestionsUrlSession));
    // A customer who presses Return in a name half typed moves on from a text that is no name yet: the name that the
    // list offers for it is taken. An e-mail address keeps what was typed, which Return checks as it stands.
    return std::make_shared<SFListSuggestCoordinator<NameSuggestElement>>(
        std::move(provider), std::make_shared<NameSuggestListCellProvider>(), SuggestType::default_,
        SuggestHideRule::default_, SuggestViewConfiguration::default_(), SuggestReturnRule::completeText);
}

} // namespace

TextSmartFieldFactory::TextSmartFieldFactory(std::shared_ptr<ITextValidatorsFactory> validatorFactory,
                                             std::shared_ptr<IHintViewsFactory> hintViewsFactory)
    : m_validatorFactory(std::move(validatorFactory))
    , m_hintViewsFactory(std::move(hintViewsFactory))
{
}

std::shared_ptr<TextFieldModule> TextSmartFieldFactory::makePhoneField(const QString& title,
                                                                       const std::optional<QString>& hint,
                                                                       const std::optional<QString>& pattern) const
{
    const auto formatter = std::make_shared<RussianPhoneMaskFormatter>(phoneMask, phonePrefix);
    const TextFieldContext<QString> context{
        .validationContext = phoneValidation(pattern.value_or(operatorCodePattern)),
        .formatter = FormatterContext::textInputNumberFormatter(formatter),
        // What is wrong with a number needs room under it, whether or not the field has a hint.
        .hintProvider = makeHintProvider(*m_hintViewsFactory, hint.value_or(QString())),
        .predefinition = std::make_shared<PredefiningContext>(phonePrefix),
    };
    const SFTextInputViewConfiguration look{
        .baseConfiguration = {.title = title, .clearButtonEnabled = true},
        .textViewConfiguration = {.traits = {.keyboardType = ui::KeyboardType::numberPad}},
    };
    return Module::make(context, look);
}

std::shared_ptr<TextFieldModule>
TextSmartFieldFactory::makeEmailField(const EmailFieldConfiguration& configuration) const
{
    const TextFieldContext<QString> context{
        .validationContext = emailValidation(configuration.validation),
        // What is wrong with an address needs room under it, whether or not the field has a hint.
        .hintProvider = makeHintProvider(*m_hintViewsFactory, configuration.hint.value_or(QString())),
        .suggestCoordinator = makeEmailSuggestions(configuration.suggestionsUrlSession),
    };
    const SFTextInputViewConfiguration look{
        .baseConfiguration = {.title = configuration.title, .clearButtonEnabled = true},
        .textViewConfiguration = {.traits = {.keyboardType = ui::KeyboardType::emailAddress},
                                  .capitalazedFirstLetter = false},
    };
    return Module::make(context, look);
}

std::shared_ptr<TextFieldModule> TextSmartFieldFactory::makeNameComponentField(
    const FullNameFieldConfiguration::ComponentConfiguration& configuration) const
{
    const TextFieldContext<QString> context{
        .validationContext = configuration.validationContext,
        .hintProvider = makeHintProvider(*m_hintViewsFactory, QString()),
        .suggestCoordinator = makeNameSuggestions(configuration),
    };
    const SFTextInputViewConfiguration look{
        .baseConfiguration = {.title = configuration.title,
                              .placeholder = configuration.placeholder,
                              .clearButtonEnabled = true},
        .textViewConfiguration = {.traits = {.autocapitalization = ui::Autocapitalization::words}},
    };
    auto module = Module::make(context, look);
    if (configuration.value) {
        module->setValue(*configuration.value);
    }
    return module;
}

Validation TextSmartFieldFactory::phoneValidation(const QString& pattern) const
{
    const auto length = m_validatorFactory->makeValidator(TextValidationType::exactLength(phoneMask.size()));
    length->errorDescription = BRFLocalizable::Validation::russianPhoneLengthError();
    const auto operatorCode = m_validatorFactory->makeValidator(TextValidationType::regex(pattern));
    operatorCode->errorDescription = BRFLocalizable::Validation::russianPhoneOperatorsCodeError();
    return Validation::make(std::make_shared<SmartFieldValidatorContainer<QString>>(std::vector{length, operatorCode}),
                            ValidationEmptinessPolicy::cannotBeEmpty());
}

Validation TextSmartFieldFactory::emailValidation(const EmailValidationType& type) const
{
    const Overloaded toContext{
        [](const EmailValidationType::None& none) { return Validation::make(nullptr, none.policy); },
        [this](const EmailValidationType::Email& email) {
            const auto validator = m_validatorFactory->makeValidator(TextValidationType::regex(emailPattern));
            validator->errorDescription = BRFLocalizable::Validation::emailFormatError();
            ValidationEmptinessPolicy policy = email.policy;
            if (!policy.allowsEmpty && !policy.message) {
                policy.message = BRFLocalizable::Validation::emailEmptyError();
            }
            return Validation::make(validator, policy);
        },
        [](const EmailValidationType::Custom& context) { return context; },
    };
    return std::visit(toContext, type.rule);
}

} // namespace parvelo::fields
