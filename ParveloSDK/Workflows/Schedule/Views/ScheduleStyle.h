#pragma once

#include "platform/ui/controls/Label.h"

#include <QColor>
#include <QString>
#include <optional>

/// The measures and text styles that the schedule's rows share.
namespace parvelo::ScheduleStyle {

inline constexpr int sideInset = 16;
inline constexpr int rowInset = 10;
inline constexpr int iconSize = 40;
inline constexpr int iconSpacing = 16;
inline constexpr int captionSpacing = 4;

/// The semibold first line of a row.
[[nodiscard]] ui::Label* makeHeadline(const QString& text = {});

/// The small second line of a row.
[[nodiscard]] ui::Label* makeCaption(const QColor& color, const QString& text = {});

/// Regular text in the primary colour.
[[nodiscard]] ui::Label* makeBody(const QString& text = {});

/// The partner's colour, if it has given one that can be read.
[[nodiscard]] std::optional<QColor> tint(const std::optional<QString>& hex);

} // namespace parvelo::ScheduleStyle
