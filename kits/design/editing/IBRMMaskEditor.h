#pragma once

#include "platform/ui/text/TextInput.h"

#include <QString>

namespace parvelo::design {

/// Keeps the text of an input in the shape of a mask such as "+7 (___) ___-__-__"; see `MaskNotation.h`.
class IBRMMaskEditor {
public:
    virtual ~IBRMMaskEditor() = default;

    /// The answer for the input's `shouldChange`. Nearly always false: the editor has refused the edit, or has set the
    /// text and the caret and reported `didChange` itself. The input's text follows `currentMask`, the result
    /// `newMask`.
    virtual bool shouldChangeCharactersInRange(ui::TextRange range, const QString& replacement, ui::TextInput& input,
                                               const QString& currentMask, const QString& newMask) const = 0;
    virtual bool shouldChangeCharactersInRange(ui::TextRange range, const QString& replacement, ui::TextInput& input,
                                               const QString& mask) const = 0;

    [[nodiscard]] virtual QString rawStringFromString(const QString& text, const QString& mask) const = 0;
    [[nodiscard]] virtual QString maskedStringFromString(const QString& raw, const QString& mask) const = 0;
    [[nodiscard]] virtual int maxRawCharactersNumberForMask(const QString& mask) const = 0;

    /// Whether the text fills the whole mask.
    [[nodiscard]] virtual bool isTextConfirmMask(const QString& text, const QString& mask) const = 0;
    /// Without the length check only the positions that both have are compared.
    [[nodiscard]] virtual bool isTextConfirmMask(const QString& text, const QString& mask, bool checkLenght) const = 0;
};

} // namespace parvelo::design
