/*
 * Adds the typed joint value to the combined row. The context's converter joins the inner fields'
 * values into a model and splits a model back into them. The joint value is not stored:
 * combinedValue() rebuilds it on each call, and the text, validation and completeness all start
 * from it.
 */
#pragma once

#include "kits/smart-fields/form/combined/CombinedFieldModule.h"
#include "kits/smart-fields/form/name/CombinedFieldContext.h"

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace parvelo::fields {

/// The module of a row whose `Model` is made up of the `Component` values of its inner fields.
template <ITextConvertable Model, ITextConvertable Component>
class CombinedSmartFieldModule final : public CombinedFieldModule {
public:
    using Components = std::vector<std::optional<Component>>;
    using Context = CombinedFieldContext<Model, Components>;

    // The constructor is private so that connectParts() is not forgotten: it needs both an owning
    // shared_ptr and the finished object, whose displayText() it calls.
    [[nodiscard]] static std::shared_ptr<CombinedSmartFieldModule> make(InnerModules modules, Context context,
                                                                        const QString& title)
    {
        std::shared_ptr<CombinedSmartFieldModule> module(
            new CombinedSmartFieldModule(std::move(modules), std::move(context), title));
        module->connectParts();
        return module;
    }

    [[nodiscard]] std::any anyValue() const override
    {
        const std::optional<Model> value = combinedValue();
        return value ? std::any(*value) : std::any();
    }

    /// No value is ignored like one of another type.
    void setAnyValue(const std::any& value) override
    {
        const auto* model = std::any_cast<Model>(&value);
        if (!model) {
            return;
        }
        const Components components = m_context.converter->convertToRaw(*model);
        // Runs to the shorter of the two lists and stops at the first empty component. With two
        // components and three fields, the third field keeps its text.
        const std::size_t count = std::min(components.size(), modules().size());
        for (std::size_t index = 0; index < count && components[index]; ++index) {
            modules()[index]->setValue(*components[index]);
        }
        updateInactiveViewText();
    }

    bool validate() override
    {
        // Without a joint value the answer is canBeEmpty alone, and nothing is marked. Otherwise
        // the inner fields are checked first, and the joint validator runs only when all of them
        // pass.
        const std::optional<Model> value = combinedValue();
        if (!value) {
            return m_context.validationContext.canBeEmpty;
        }
        if (!validateModules()) {
            return false;
        }
        const auto& validator = m_context.validationContext.validator;
        return !validator || applyValidationResult(validator->validate(*value));
    }

    [[nodiscard]] bool isComplete() const override
    {
        const std::optional<Model> value = combinedValue();
        if (!value) {
            return m_context.validationContext.canBeEmpty;
        }
        const auto& validator = m_context.validationContext.validator;
        // Asks the same questions as validate() but shows no verdict on the row. An empty
        // validator result means valid, hence the negation.
        return std::ranges::all_of(modules(), &TextFieldModule::isComplete)
               && (!validator || !validator->validate(*value));
    }

private:
    CombinedSmartFieldModule(InnerModules modules, Context context, const QString& title)
        : CombinedFieldModule(std::move(modules), context.hintProvider, title)
        , m_context(std::move(context))
    {
    }

    [[nodiscard]] std::optional<Model> combinedValue() const
    {
        Components components;
        for (const auto& module : modules()) {
            // Every module adds an entry, even an empty one, so that a component's index matches
            // its field's.
            components.push_back(module->template getValue<Component>());
        }
        return m_context.converter->convertToModel(components);
    }

    [[nodiscard]] QString displayText() const override
    {
        const std::optional<Model> value = combinedValue();
        return value ? m_context.converter->displayText(*value) : QString();
    }

    Context m_context;
};

} // namespace parvelo::fields
