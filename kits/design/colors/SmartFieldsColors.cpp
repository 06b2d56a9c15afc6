/*
 * Gives colour pairs, light appearance first; suggestion background and primary text use the same
 * two greys in opposite order.
 */
#include "kits/design/colors/SmartFieldsColors.h"

namespace parvelo::design {

namespace {

constexpr QColor paleGray(0xF6, 0xF7, 0xF8);
constexpr QColor charcoal(0x33, 0x33, 0x33);

} // namespace

ui::Color smartFieldsSuggestBackground()
{
    return {paleGray, charcoal};
}

ui::Color smartFieldsHintText()
{
    return {Qt::white, Qt::black};
}

ui::Color smartFieldsPrimaryText()
{
    return {charcoal, paleGray};
}

} // namespace parvelo::design
