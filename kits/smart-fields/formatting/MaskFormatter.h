#pragma once

#include "kits/smart-fields/formatting/IMaskFormatter.h"
#include "kits/smart-fields/formatting/ITextFormatter.h"

#include <QString>

namespace parvelo::fields {

/// Lays a mask over a text in one pass: literals are added or taken over, and the first character that does not fit
/// ends the text.
class MaskFormatter : public ITextFormatter, public IMaskFormatter {
public:
    explicit MaskFormatter(QString mask);

    [[nodiscard]] const QString& mask() const override { return m_mask; }
    [[nodiscard]] TextFormattingResult format(const QString& text) override;

private:
    [[nodiscard]] bool isAcceptableAtLiteral(const QString& character) const;

    QString m_mask;
};

} // namespace parvelo::fields
