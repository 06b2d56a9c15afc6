#pragma once

#include "platform/ui/drawing/Color.h"

#include <optional>

namespace parvelo::tds {

/// The look of the information text when the ACS marks it as a warning.
struct CustWarning {
    bool isShowIndicator = true;
    std::optional<ui::Color> textColor{};
    std::optional<ui::Color> backgroundColor{};

    void setShowIndicator(bool value) { isShowIndicator = value; }
    [[nodiscard]] bool getShowIndicator() const { return isShowIndicator; }

    void setTextColor(const ui::Color& value) { textColor = value; }
    [[nodiscard]] std::optional<ui::Color> getTextColor() const { return textColor; }

    void setBackgroundColor(const ui::Color& value) { backgroundColor = value; }
    [[nodiscard]] std::optional<ui::Color> getBackgroundColor() const { return backgroundColor; }
};

} // namespace parvelo::tds
