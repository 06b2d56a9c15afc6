/*
 * Declares the maker of full-name rows as an interface and its one implementation here, which
 * relies on a hint factory for the row and a text factory for the inputs inside it.
 */
#pragma once

#include "kits/smart-fields/form/combined/CombinedFieldModule.h"
#include "kits/smart-fields/form/factories/TextSmartFieldFactory.h"

#include <memory>

namespace parvelo::fields {

class ICombinedSmartFieldFactory {
public:
    virtual ~ICombinedSmartFieldFactory() = default;

    /// One row whose value is a `FullName`, and which opens into an input for each component.
    [[nodiscard]] virtual std::shared_ptr<CombinedFieldModule>
    makeFullNameField(const FullNameFieldConfiguration& configuration) const = 0;
};

class CombinedSmartFieldFactory final : public ICombinedSmartFieldFactory {
public:
    CombinedSmartFieldFactory(std::shared_ptr<IHintViewsFactory> hintViewsFactory,
                              std::shared_ptr<ITextSmartFieldFactory> textSmartFieldFactory);

    [[nodiscard]] std::shared_ptr<CombinedFieldModule>
    makeFullNameField(const FullNameFieldConfiguration& configuration) const override;

private:
    // Must not be null: it is dereferenced for every row, also for one without a hint.
    std::shared_ptr<IHintViewsFactory> m_hintViewsFactory;
    // Asked for one input per component, so it must not be null once a configuration has
    // components.
    std::shared_ptr<ITextSmartFieldFactory> m_textSmartFieldFactory;
};

} // namespace parvelo::fields
