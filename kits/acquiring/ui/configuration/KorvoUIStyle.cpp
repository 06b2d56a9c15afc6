/*
 * Fills the default look from two 0xRRGGBB constants, passed in the order of ButtonStyle's fields:
 * background, then title.
 */
#include "kits/acquiring/ui/configuration/KorvoUIStyle.h"

namespace parvelo::acquiring {

namespace {

constexpr QRgb bigButtonBackground = 0xFFDD2D;
constexpr QRgb bigButtonTitle = 0x333333;

} // namespace

DefaultStyle::DefaultStyle()
    : KorvoUIStyle{{ui::Color::rgb(bigButtonBackground), ui::Color::rgb(bigButtonTitle)}}
{
}

} // namespace parvelo::acquiring
