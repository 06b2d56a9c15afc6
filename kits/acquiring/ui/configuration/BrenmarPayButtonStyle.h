#pragma once

namespace parvelo::acquiring {

/// The look of the pay-app button.
struct BrenmarPayButtonStyle {
    enum class Color { black, white };

    Color color = Color::black;
    bool isBordered = false;

    bool operator==(const BrenmarPayButtonStyle&) const = default;
};

/// One look for each appearance.
struct BrenmarPayButtonDynamicStyle {
    BrenmarPayButtonStyle lightStyle{.color = BrenmarPayButtonStyle::Color::black};
    BrenmarPayButtonStyle darkStyle{.color = BrenmarPayButtonStyle::Color::white};

    bool operator==(const BrenmarPayButtonDynamicStyle&) const = default;
};

} // namespace parvelo::acquiring
