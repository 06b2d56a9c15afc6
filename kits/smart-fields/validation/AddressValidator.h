/*
 * Validates an address in two steps, first its text against a pattern and then its register level
 * and flat, and gives a single verdict for both.
 */
#pragma once

#include "kits/smart-fields/suggestions/address/Address.h"
#include "kits/smart-fields/validation/SmartFieldValidator.h"
#include "kits/smart-fields/validation/text/RegexValidator.h"

#include <QString>
#include <concepts>
#include <set>
#include <utility>

namespace parvelo::fields {

/// Checks an address's characters and length and, if any levels are given, its level and flat.
template <std::derived_from<Address> T>
class AddressValidator : public SmartFieldValidator<T> {
public:
    AddressValidator(std::set<FIASLevel> fiasLevels, bool isFlatRequired)
        : m_fiasLevels(std::move(fiasLevels))
        , m_isFlatRequired(isFlatRequired)
    {
    }

    [[nodiscard]] ValidationResult validate(const T& address) const override
    {
        // The text validator's result converts to true when there is an error, hence the negation.
        const bool hasValidText = !m_textValidator.validate(address.value);
        return this->validIf(hasValidText && hasValidLevel(address));
    }

private:
    // The letter ё is listed apart because it lies outside the range а-я. Latin letters are not in
    // the set.
    static constexpr auto textPattern = R"(^[0-9а-яА-ЯёЁ\"\-\.\,\s\(\)\\\/]{1,150})";
    static constexpr auto flatType = "квартира";

    [[nodiscard]] bool hasValidLevel(const Address& address) const
    {
        // Without levels the flat is not checked either, even if it is required.
        if (m_fiasLevels.empty()) {
            return true;
        }
        return address.hasLevelIn(m_fiasLevels) && (!m_isFlatRequired || hasFlat(address));
    }

    [[nodiscard]] static bool hasFlat(const Address& address)
    {
        const auto& info = address.additionalInfo;
        // Both the number and the type count: flat "12" passes with the type "квартира" but not
        // with "офис".
        return info && info->flat && !info->flat->isEmpty() && info->flatTypeFull == QString(flatType);
    }

    RegexValidator m_textValidator{textPattern};
    std::set<FIASLevel> m_fiasLevels;
    bool m_isFlatRequired;
};

} // namespace parvelo::fields
