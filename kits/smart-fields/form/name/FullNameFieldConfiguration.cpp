/*
 * Builds the default setup of a full-name field. A local lambda turns a type, a title, a pattern
 * and an emptiness policy into one component, and the components are listed as surname, first
 * name, patronymic. Each gets a regex validator of its own, while the suggestions context is one
 * object that they share.
 */
#include "kits/smart-fields/form/name/FullNameFieldConfiguration.h"

#include "kits/smart-fields/validation/text/RegexValidator.h"

namespace parvelo::fields {

namespace {

// Ё and ё are listed apart because they lie outside the ranges А-Я and а-я in Unicode. The hyphen
// is escaped to stand for itself, so "Римский-Корсаков" matches with 16 of the 30 characters.
constexpr auto surnamePattern = R"(([А-Яа-яЁё \-]{1,30}))";
constexpr auto namePattern = R"(([А-Яа-яЁё \-]{1,50}))";

} // namespace

FullNameFieldConfiguration FullNameFieldConfiguration::default_(const SuggestionsSession& suggestionsUrlSession)
{
    // Made anew on each call, so two fields built here do not share a context.
    const auto suggestsContext = std::make_shared<NameSuggestsContext>();
    const auto component = [&](FullNameComponentType type, const QString& title, const QString& pattern,
                               const ValidationEmptinessPolicy& policy) {
        return ComponentConfiguration{
            .type = type,
            .title = title,
            .validationContext = ValidationContext<QString>::make(std::make_shared<RegexValidator>(pattern), policy),
            .suggestsContext = suggestsContext,
            .suggestionsUrlSession = suggestionsUrlSession,
        };
    };
    const auto required = ValidationEmptinessPolicy::cannotBeEmpty();
    const auto optional = ValidationEmptinessPolicy::canBeEmpty();
    return {.components = {
                component(FullNameComponentType::lastName, "Фамилия", surnamePattern, required),
                component(FullNameComponentType::firstName, "Имя", namePattern, required),
                component(FullNameComponentType::patronomyc, "Отчество", namePattern, optional),
            }};
}

} // namespace parvelo::fields
