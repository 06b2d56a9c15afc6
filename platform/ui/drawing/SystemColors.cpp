/*
 * Builds each named colour afresh on every call, either from a pair of values, the first for the
 * light appearance and the second for the dark, or from a single fixed value.
 */
#include "platform/ui/drawing/SystemColors.h"

namespace parvelo::ui::colors {

Color label()
{
    return {QColor(Qt::black), QColor(Qt::white)};
}

Color secondaryLabel()
{
    return Color(QColor(0x3C3C43), QColor(0xEBEBF5)).withAlpha(0.6);
}

Color placeholderText()
{
    // Derived from secondaryLabel, so a change to that colour's pair changes this one too.
    return secondaryLabel().withAlpha(0.3);
}

Color separator()
{
    return {QColor(0xC6C6C8), QColor(0x38383A)};
}

Color systemBackground()
{
    return {QColor(Qt::white), QColor(Qt::black)};
}

Color secondarySystemBackground()
{
    return {QColor(0xF2F2F7), QColor(0x1C1C1E)};
}

Color systemBlue()
{
    return {QColor(0x007AFF), QColor(0x0A84FF)};
}

Color systemRed()
{
    return {QColor(0xFF3B30), QColor(0xFF453A)};
}

Color systemGray()
{
    // One value serves both appearances here, unlike the pairs above.
    return Color::rgb(0x8E8E93);
}

Color clear()
{
    return {};
}

Color black()
{
    return Qt::black;
}

Color white()
{
    return Qt::white;
}

Color red()
{
    return Qt::red;
}

Color gray()
{
    return Color::gray(1.0 / 2);
}

Color lightGray()
{
    return Color::gray(2.0 / 3);
}

Color darkGray()
{
    return Color::gray(1.0 / 3);
}

} // namespace parvelo::ui::colors
