#pragma once

#include "kits/smart-fields/formatting/IMaskedString.h"
#include "kits/smart-fields/formatting/ITextFormatter.h"
#include "kits/smart-fields/formatting/ITextInputFormatter.h"

#include <memory>
#include <utility>
#include <variant>

namespace parvelo::fields {

/// An edit formatter that can also mask a given text.
class IMaskedTextInputFormatter : public IMaskedString, public ITextInputFormatter {};

/// A formatter together with the role in which a field is to use it.
struct FormatterContext {
    struct TextFormatter {
        std::shared_ptr<ITextFormatter> formatter;
    };
    struct TextInputFormatter {
        std::shared_ptr<IMaskedTextInputFormatter> formatter;
    };
    struct TextInputNumberFormatter {
        std::shared_ptr<ITextInputFormatter> formatter;
    };

    [[nodiscard]] static FormatterContext textFormatter(std::shared_ptr<ITextFormatter> formatter)
    {
        return {TextFormatter{std::move(formatter)}};
    }

    [[nodiscard]] static FormatterContext textInputFormatter(std::shared_ptr<IMaskedTextInputFormatter> formatter)
    {
        return {TextInputFormatter{std::move(formatter)}};
    }

    [[nodiscard]] static FormatterContext textInputNumberFormatter(std::shared_ptr<ITextInputFormatter> formatter)
    {
        return {TextInputNumberFormatter{std::move(formatter)}};
    }

    std::variant<TextFormatter, TextInputFormatter, TextInputNumberFormatter> role;
};

} // namespace parvelo::fields
