#pragma once

#include "platform/core/Decimal.h"
#include "platform/ui/text/TextInput.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace parvelo::design {

/// Edits an amount in place while it is typed, and converts between the shown text and the number.
class IBRMNumberEditor {
public:
    virtual ~IBRMNumberEditor() = default;

    /// The answer for the input's `shouldChange`. False when the editor has refused the edit, or has set the text and
    /// the caret and reported `didChange` itself.
    virtual bool shouldChangeCharactersIn(ui::TextInput& input, ui::TextRange range,
                                          const QString& replacement) const = 0;
    /// The same for an amount that takes only `availableRange` of the text. Both ranges count from the text's start.
    virtual bool shouldChangeCharactersIn(ui::TextInput& input, ui::TextRange availableRange, ui::TextRange range,
                                          const QString& replacement) const = 0;

    /// Reads the fraction too.
    [[nodiscard]] virtual std::optional<Decimal> rawValueFor(const QString& text) const = 0;
    /// Rounds to a whole number.
    [[nodiscard]] virtual QString formattedStringFor(const Decimal& number) const = 0;

    virtual void setMaximalIntegerPartValue(std::int64_t value) = 0;
};

} // namespace parvelo::design
