#pragma once

#include "kits/smart-fields/formatting/ITextFormatter.h"

#include <QString>
#include <memory>

namespace parvelo::fields {

/// Helps to type "dd.MM.yyyy": adds leading zeros and dots, refuses digits that can start no day, month or year, and
/// reports days that do not exist.
class DateMaskFormatter : public ITextFormatter {
public:
    explicit DateMaskFormatter(std::shared_ptr<ITextFormatter> maskFormatter);

    [[nodiscard]] TextFormattingResult format(const QString& text) override;

private:
    std::shared_ptr<ITextFormatter> m_maskFormatter;
    /// The last result; a longer text than this was typed, any other comes from deleting.
    QString m_previousData;
};

} // namespace parvelo::fields
