#pragma once

#include "kits/smart-fields/formatting/ITextFormatter.h"

#include <QString>
#include <memory>
#include <vector>

namespace parvelo::fields {

/// Offers a text to several formatters and answers the first result that is completed, else the first of all.
class SmartFieldFormatContainer : public ITextFormatter {
public:
    explicit SmartFieldFormatContainer(std::vector<std::shared_ptr<ITextFormatter>> formatters = {});

    [[nodiscard]] TextFormattingResult format(const QString& text) override;

    std::vector<std::shared_ptr<ITextFormatter>> formatters;
};

} // namespace parvelo::fields
