/*
 * Separates the making of hint text views from the code that shows them, so that providers and
 * hint views depend on an interface alone.
 */
#pragma once

#include "kits/smart-fields/form/hint/HintTextView.h"

#include <memory>
#include <optional>

namespace parvelo::fields {

class IHintViewsFactory {
public:
    virtual ~IHintViewsFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<HintTextView>
    makeHintTextView(const QString& text, const std::optional<ui::Color>& backgroundColor = std::nullopt) const = 0;
};

class HintViewsFactory final : public IHintViewsFactory {
public:
    // The default is repeated here because C++ takes default arguments from the static type of the
    // call.
    [[nodiscard]] std::unique_ptr<HintTextView>
    makeHintTextView(const QString& text,
                     const std::optional<ui::Color>& backgroundColor = std::nullopt) const override;
};

} // namespace parvelo::fields
