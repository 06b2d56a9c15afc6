#pragma once

#include "tds/customization/Customization.h"

#include <map>

namespace parvelo::tds {

/// One kind of running text, with the host's replacements for whole texts of the ACS.
class CustTextCustomization : public Customization {
public:
    CustTextCustomization() = default;
    CustTextCustomization(std::optional<ui::Color> color, std::optional<ui::Color> background,
                          std::optional<QString> fontName, std::optional<int> fontSize);

    void setBackgroundColor(const ui::Color& value) { backgroundColor = value; }
    [[nodiscard]] std::optional<ui::Color> getBackgroundColor() const { return backgroundColor; }

    void setCustomText(const QString& fromString, const QString& toString);
    [[nodiscard]] std::optional<QString> getCustomText(const QString& fromString) const;

    /// The same look, without the replacements.
    [[nodiscard]] CustTextCustomization copy() const;

    std::optional<ui::Color> backgroundColor;
    std::map<QString, QString> textCustomization;
};

} // namespace parvelo::tds
