#pragma once

#include "kits/smart-fields/form/contract/OwnedView.h"
#include "kits/smart-fields/form/hint/HintViewsFactory.h"
#include "kits/smart-fields/form/hint/KeyboardAvoidingContainer.h"

#include <memory>
#include <optional>

namespace parvelo::fields {

/// Owns the view that a module shows under its field.
class IHintProvider {
public:
    virtual ~IHintProvider() = default;

    /// May be null.
    [[nodiscard]] virtual KeyboardAvoidingContainer* hintView() const = 0;
};

class HintProvider final : public IHintProvider {
public:
    /// The hint lets clicks through to the row that it lies over.
    explicit HintProvider(std::unique_ptr<HintTextView> textView);

    [[nodiscard]] KeyboardAvoidingContainer* hintView() const override { return m_hintView.get(); }

private:
    OwnedView<KeyboardAvoidingContainer> m_hintView;
};

/// Null without a text. An empty text gives a hint that shows only validation messages.
[[nodiscard]] std::shared_ptr<IHintProvider> makeHintProvider(const IHintViewsFactory& factory,
                                                              const std::optional<QString>& text);

/// The height of a hint at that width; 0 without one, or when it has been hidden.
[[nodiscard]] int visibleHintHeight(const KeyboardAvoidingContainer* hintView, int width);

} // namespace parvelo::fields
