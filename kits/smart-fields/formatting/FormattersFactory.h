/*
 * Lets code obtain mask formatters through an interface, so that it depends on ITextFormatter
 * alone and another factory can be put in place of this one.
 */
#pragma once

#include "kits/smart-fields/formatting/ITextFormatter.h"

#include <QString>
#include <memory>

namespace parvelo::fields {

class IFormattersFactory {
public:
    virtual ~IFormattersFactory() = default;

    [[nodiscard]] virtual std::shared_ptr<ITextFormatter> makeMaskFormatter(const QString& mask) const = 0;
};

class FormattersFactory : public IFormattersFactory {
public:
    [[nodiscard]] std::shared_ptr<ITextFormatter> makeMaskFormatter(const QString& mask) const override;
};

} // namespace parvelo::fields
