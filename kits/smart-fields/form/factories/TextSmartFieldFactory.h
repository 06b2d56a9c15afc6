#pragma once

#include "kits/smart-fields/form/hint/HintViewsFactory.h"
#include "kits/smart-fields/form/name/FullNameFieldConfiguration.h"
#include "kits/smart-fields/form/text/TextFieldModule.h"
#include "kits/smart-fields/suggestions/SuggestionsSession.h"
#include "kits/smart-fields/validation/ValidationContext.h"
#include "kits/smart-fields/validation/text/TextValidatorsFactory.h"

#include <QString>
#include <memory>
#include <optional>
#include <variant>

namespace parvelo::fields {

/// How an e-mail field checks its address.
struct EmailValidationType {
    /// Any text will do.
    struct None {
        ValidationEmptinessPolicy policy;
    };
    /// The built-in pattern, whose words say what is wrong also where the policy has none for an empty field.
    struct Email {
        ValidationEmptinessPolicy policy;
    };
    using Custom = ValidationContext<QString>;

    std::variant<None, Email, Custom> rule;

    [[nodiscard]] static EmailValidationType none(const ValidationEmptinessPolicy& policy) { return {None{policy}}; }
    [[nodiscard]] static EmailValidationType email(const ValidationEmptinessPolicy& policy) { return {Email{policy}}; }
    [[nodiscard]] static EmailValidationType custom(const Custom& context) { return {context}; }
};

struct EmailFieldConfiguration {
    QString title;
    /// The grey text under the field; without one there is room only for what is wrong with the address.
    std::optional<QString> hint;
    EmailValidationType validation;
    SuggestionsSession suggestionsUrlSession;
};

/// Makes fields whose value is a `QString`.
class ITextSmartFieldFactory {
public:
    virtual ~ITextSmartFieldFactory() = default;

    /// A Russian mobile number, "+7 (912) 345-67-89", with room under it for a hint and for what is wrong with it.
    /// `pattern` replaces the check of the operator's code.
    [[nodiscard]] virtual std::shared_ptr<TextFieldModule>
    makePhoneField(const QString& title, const std::optional<QString>& hint = std::nullopt,
                   const std::optional<QString>& pattern = std::nullopt) const = 0;
    [[nodiscard]] virtual std::shared_ptr<TextFieldModule>
    makeEmailField(const EmailFieldConfiguration& configuration) const = 0;
    [[nodiscard]] virtual std::shared_ptr<TextFieldModule>
    makeNameComponentField(const FullNameFieldConfiguration::ComponentConfiguration& configuration) const = 0;
};

class TextSmartFieldFactory final : public ITextSmartFieldFactory {
public:
    TextSmartFieldFactory(std::shared_ptr<ITextValidatorsFactory> validatorFactory,
                          std::shared_ptr<IHintViewsFactory> hintViewsFactory);

    [[nodiscard]] std::shared_ptr<TextFieldModule>
    makePhoneField(const QString& title, const std::optional<QString>& hint = std::nullopt,
                   const std::optional<QString>& pattern = std::nullopt) const override;
    [[nodiscard]] std::shared_ptr<TextFieldModule>
    makeEmailField(const EmailFieldConfiguration& configuration) const override;
    [[nodiscard]] std::shared_ptr<TextFieldModule>
    makeNameComponentField(const FullNameFieldConfiguration::ComponentConfiguration& configuration) const override;

private:
    [[nodiscard]] ValidationContext<QString> phoneValidation(const QString& pattern) const;
    [[nodiscard]] ValidationContext<QString> emailValidation(const EmailValidationType& type) const;

    std::shared_ptr<ITextValidatorsFactory> m_validatorFactory;
    std::shared_ptr<IHintViewsFactory> m_hintViewsFactory;
};

} // namespace parvelo::fields
