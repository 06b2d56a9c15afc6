#pragma once

#include "kits/design/editing/IBRMNumberEditor.h"

#include <limits>

namespace parvelo::design {

class BRMNumberEditor final : public IBRMNumberEditor {
public:
    /// The separators must be one character each and differ.
    struct Format {
        QString decimalSeparator = QStringLiteral(",");
        QString groupingSeparator = QStringLiteral(" ");
        /// One character; without it negative numbers cannot be entered.
        QString minusSign;
        int groupingSize = 3;
        int maximumFractionDigits = 2;
    };

    BRMNumberEditor();
    explicit BRMNumberEditor(Format format);

    bool shouldChangeCharactersIn(ui::TextInput& input, ui::TextRange range, const QString& replacement) const override;
    bool shouldChangeCharactersIn(ui::TextInput& input, ui::TextRange availableRange, ui::TextRange range,
                                  const QString& replacement) const override;

    [[nodiscard]] std::optional<Decimal> rawValueFor(const QString& text) const override;
    [[nodiscard]] QString formattedStringFor(const Decimal& number) const override;

    void setMaximalIntegerPartValue(std::int64_t value) override { m_maximalIntegerPartValue = value; }

private:
    [[nodiscard]] QString withOwnSymbols(QString typed) const;
    [[nodiscard]] QString signOf(const QString& text) const;
    [[nodiscard]] QString grouped(QString digits) const;
    /// None for a text that is no allowed amount.
    [[nodiscard]] std::optional<QString> reformatted(QString text) const;
    [[nodiscard]] int caretAfter(const QString& before, const QString& after, int location, const QString& typed) const;

    Format m_format;
    QString m_correctValuePattern;
    std::int64_t m_maximalIntegerPartValue = std::numeric_limits<std::int64_t>::max();
};

} // namespace parvelo::design
