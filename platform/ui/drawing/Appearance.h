#pragma once

#include <optional>

class QWidget;

namespace parvelo::ui {

/// Light or dark colours.
enum class Appearance { light, dark };

/// The appearance forced on the widget or its nearest ancestor; else dark when the application's palette is dark.
[[nodiscard]] Appearance appearanceOf(const QWidget* widget);

/// The appearance forced on the widget itself, if any.
[[nodiscard]] std::optional<Appearance> overriddenAppearance(const QWidget& widget);

/// Forces an appearance on a widget and everything in it; none lets it follow its surroundings again.
void overrideAppearance(QWidget& widget, std::optional<Appearance> appearance);

} // namespace parvelo::ui
