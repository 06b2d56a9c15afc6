#pragma once

#include "kits/smart-fields/formatting/name/FullName.h"
#include "kits/smart-fields/suggestions/SuggestionsSession.h"
#include "kits/smart-fields/suggestions/names/NameSuggestsContext.h"
#include "kits/smart-fields/validation/ValidationContext.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo::fields {

/// The description of a combined field for a full name.
struct FullNameFieldConfiguration {
    struct ComponentConfiguration {
        FullNameComponentType type = FullNameComponentType::lastName;
        std::optional<QString> placeholder{};
        std::optional<QString> title{};
        ValidationContext<QString> validationContext{};
        std::optional<QString> value{};
        /// Shared by the inputs of one field; may be null.
        std::shared_ptr<NameSuggestsContext> suggestsContext{};
        SuggestionsSession suggestionsUrlSession{};
    };

    /// Surname, first name and an optional patronymic, in Russian letters.
    [[nodiscard]] static FullNameFieldConfiguration default_(const SuggestionsSession& suggestionsUrlSession);

    std::vector<ComponentConfiguration> components;
    /// Without one, the field joins the titles of the components.
    std::optional<QString> title{};
    std::optional<QString> hint{};
    /// Without one, any name is valid, and so is none.
    std::optional<ValidationContext<FullName>> validationContext{};
};

} // namespace parvelo::fields
