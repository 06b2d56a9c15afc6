#pragma once

#include "kits/design/editing/IBRMMaskEditor.h"

namespace parvelo::design {

/// Holds no state, so one editor may serve any number of inputs.
class BRMMaskEditor final : public IBRMMaskEditor {
public:
    bool shouldChangeCharactersInRange(ui::TextRange range, const QString& replacement, ui::TextInput& input,
                                       const QString& currentMask, const QString& newMask) const override;
    bool shouldChangeCharactersInRange(ui::TextRange range, const QString& replacement, ui::TextInput& input,
                                       const QString& mask) const override;

    [[nodiscard]] QString rawStringFromString(const QString& text, const QString& mask) const override;
    [[nodiscard]] QString maskedStringFromString(const QString& raw, const QString& mask) const override;
    [[nodiscard]] int maxRawCharactersNumberForMask(const QString& mask) const override;

    [[nodiscard]] bool isTextConfirmMask(const QString& text, const QString& mask) const override;
    [[nodiscard]] bool isTextConfirmMask(const QString& text, const QString& mask, bool checkLenght) const override;
};

} // namespace parvelo::design
