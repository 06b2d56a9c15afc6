#pragma once

#include "kits/smart-fields/formatting/ITextFormatter.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo::fields {

/// Helps to type "dd.MM.yyyy": adds leading zeros and dots, refuses digits that can start no day, month or year, and
/// the keys typed after such a digit until something is deleted or put in place of the text, and reports days that
/// do not exist.
class DateMaskFormatter : public ITextFormatter {
public:
    explicit DateMaskFormatter(std::shared_ptr<ITextFormatter> maskFormatter);

    [[nodiscard]] TextFormattingResult format(const QString& text) override;

private:
    std::shared_ptr<ITextFormatter> m_maskFormatter;
    /// The last result; a longer text than this was typed, any other comes from deleting.
    QString m_previousData;
    /// The words for a typed digit that was refused, while the keys typed after it are refused too.
    std::optional<QString> m_refusal;
};

} // namespace parvelo::fields
