#include "kits/acquiring/ui/card-input/views/HighlightingCell.h"

#include "kits/design/colors/HexColor.h"
#include "platform/ui/animation/Animation.h"

#include <chrono>

namespace parvelo::acquiring {

namespace {

constexpr auto fadeDuration = std::chrono::milliseconds(150);

} // namespace

void HighlightingCell::stateDidChange()
{
    const ui::Color pressed = design::dynamicColor(QStringLiteral("#00000014"), QStringLiteral("#FFFFFF1A"));
    const ui::Color target = isHighlighted() ? pressed : pressed.withAlpha(0);
    const auto fade = [this, start = backgroundColor(), target](double progress) {
        setBackgroundColor(ui::Color::mix(start, target, progress));
    };
    ui::animate(this, QStringLiteral("highlight"), {fadeDuration}, fade);
}

} // namespace parvelo::acquiring
