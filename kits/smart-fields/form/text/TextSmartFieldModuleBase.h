/*
 * Adds the typed value to the text field: the base class decides when to convert, store or
 * validate, and this template does it for a Model. Values cross between the two as std::any, where
 * an empty one means no value. The converter links text and model in both directions.
 */
#pragma once

#include "kits/smart-fields/form/text/TextFieldContext.h"
#include "kits/smart-fields/form/text/TextFieldModule.h"

#include <any>
#include <memory>
#include <optional>
#include <utility>

namespace parvelo::fields {

/// The module of a text field whose value is a `Model`.
template <ITextConvertable Model>
class TextSmartFieldModuleBase final : public TextFieldModule {
public:
    [[nodiscard]] static std::shared_ptr<TextSmartFieldModuleBase>
    make(TextFieldContext<Model> context, const SFTextInputViewConfiguration& configuration)
    {
        // The constructor is private, so std::make_shared cannot reach it. connectView() needs the
        // finished shared_ptr and therefore comes second.
        std::shared_ptr<TextSmartFieldModuleBase> module(
            new TextSmartFieldModuleBase(std::move(context), configuration));
        module->connectView();
        return module;
    }

    [[nodiscard]] std::any anyValue() const override { return m_model ? std::any(*m_model) : std::any(); }

private:
    TextSmartFieldModuleBase(TextFieldContext<Model> context, const SFTextInputViewConfiguration& configuration)
        : TextFieldModule({context.formatter, context.hintProvider, context.inputDataSource, context.suggestCoordinator,
                           context.predefinition, context.incompleteMessage},
                          configuration)
        , m_context(std::move(context))
    {
    }

    [[nodiscard]] std::optional<QString> textOfValue(const std::any& value) const override
    {
        const auto* model = std::any_cast<Model>(&value);
        return model ? std::optional(m_context.converter->convertToRaw(*model)) : std::nullopt;
    }

    void setModel(const std::any& value) override
    {
        // The cast gives null for an empty value and for one of another type; both clear the
        // model.
        const auto* model = std::any_cast<Model>(&value);
        m_model = model ? std::optional(*model) : std::nullopt;
    }

    void setModelFromText(const QString& text) override
    {
        m_model = m_context.converter->convertToModel(text);
        // A text can convert and still make no valid value; it then counts as unfinished.
        if (m_model && !isValidValue(*m_model)) {
            m_model.reset();
        }
    }

    [[nodiscard]] ValidationResult validateModel() const override
    {
        return m_context.validationContext.validate(m_model);
    }

    void presentInputDataSource(std::function<void(const std::any&)> onPick) override
    {
        // The base calls this only with a data source present. A picker closed without a value
        // changes nothing.
        m_context.inputDataSource->present(*this, [onPick = std::move(onPick)](const std::optional<Model>& value) {
            if (value) {
                onPick(*value);
            }
        });
    }

    TextFieldContext<Model> m_context;
    std::optional<Model> m_model;
};

} // namespace parvelo::fields
