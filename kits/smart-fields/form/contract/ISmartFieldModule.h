#pragma once

#include "kits/smart-fields/form/contract/ContainerProviders.h"
#include "kits/smart-fields/form/contract/FieldView.h"

#include <any>
#include <memory>
#include <optional>

namespace parvelo::fields {

class SmartFieldModuleDelegate;
struct SFTextInputViewStyle;

/// One field of a form: a typed value, the view that edits it, and its validation. Always held by `std::shared_ptr`.
class ISmartFieldModule : public std::enable_shared_from_this<ISmartFieldModule> {
public:
    virtual ~ISmartFieldModule() = default;

    /// The module owns its view, wherever that is placed.
    [[nodiscard]] virtual FieldView* view() const = 0;

    [[nodiscard]] virtual std::shared_ptr<ISmartFieldModuleContainerProvider> containerProvider() const = 0;
    virtual void setContainerProvider(std::weak_ptr<ISmartFieldModuleContainerProvider> provider) = 0;
    virtual void setDelegate(std::weak_ptr<SmartFieldModuleDelegate> delegate) = 0;

    /// The current value, when there is one and it is a `Value`.
    template <class Value>
    [[nodiscard]] std::optional<Value> getValue() const
    {
        const std::any value = anyValue();
        const auto* typed = std::any_cast<Value>(&value);
        return typed ? std::optional(*typed) : std::nullopt;
    }

    /// A value of another type than the module's is ignored.
    template <class Value>
    void setValue(const Value& value)
    {
        setAnyValue(value);
    }

    template <class Value>
    void setValue(const std::optional<Value>& value)
    {
        setAnyValue(value ? std::any(*value) : std::any());
    }

    /// `getValue` and `setValue` for callers that do not know the type. An empty `std::any` is no value.
    [[nodiscard]] virtual std::any anyValue() const = 0;
    virtual void setAnyValue(const std::any& value) = 0;

    /// Also shows the outcome on the field.
    virtual bool validate() = 0;
    /// Whether `validate()` would pass now; shows nothing.
    [[nodiscard]] virtual bool isComplete() const = 0;

    /// Ends the editing of the field.
    virtual bool deactivate() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;

    /// Takes the field's list of suggestions off the screen, picking nothing, while the field stays in editing; only a
    /// changed text shows it again. False when the field shows no list.
    virtual bool closeSuggests() { return false; }

    /// A disabled field takes no input and is skipped by the next button.
    [[nodiscard]] virtual bool isDisabled() const = 0;
    virtual void setDisabled(bool disabled) = 0;

    virtual void apply(const SFTextInputViewStyle& style) = 0;

    /// What must stay visible while the field is edited: itself and its hint. 0 while its view has no parent.
    [[nodiscard]] virtual int focusHeight() const = 0;
};

} // namespace parvelo::fields
