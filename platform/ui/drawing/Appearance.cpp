/*
 * Settles whether a widget shows light or dark colours, keeping a forced choice as a dynamic
 * property on the widget itself. Lookup climbs the parents until one carries that property and
 * otherwise reads the application palette, so a null widget gets the application's answer.
 */
#include "platform/ui/drawing/Appearance.h"

#include <QGuiApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace parvelo::ui {

namespace {

constexpr auto forcedDarkProperty = "parveloForcedDark";

Appearance darkIf(bool isDark)
{
    return isDark ? Appearance::dark : Appearance::light;
}

} // namespace

Appearance appearanceOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const auto forced = overriddenAppearance(*widget)) {
            return *forced;
        }
    }
    const QPalette palette = QGuiApplication::palette();
    // Dark means that the window is darker than its text: lightness 30 under text of 220 gives
    // dark, and a tie gives light.
    return darkIf(palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness());
}

std::optional<Appearance> overriddenAppearance(const QWidget& widget)
{
    const QVariant forcedDark = widget.property(forcedDarkProperty);
    return forcedDark.isValid() ? std::optional(darkIf(forcedDark.toBool())) : std::nullopt;
}

void overrideAppearance(QWidget& widget, std::optional<Appearance> appearance)
{
    // An invalid QVariant removes the dynamic property, which the lookup then reads as no
    // override.
    widget.setProperty(forcedDarkProperty, appearance ? QVariant(*appearance == Appearance::dark) : QVariant());
    widget.update();
    for (QWidget* child : widget.findChildren<QWidget*>()) {
        child->update();
    }
}

} // namespace parvelo::ui
