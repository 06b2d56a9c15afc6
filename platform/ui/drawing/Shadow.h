/*
 * Describes a shadow as a plain value; equality compares every field, offset included.
 */
#pragma once

#include "platform/ui/drawing/Color.h"

#include <QPointF>

namespace parvelo::ui {

struct Shadow {
    Color color = Qt::black;
    double opacity = 0;
    double radius = 3;
    QPointF offset;

    bool operator==(const Shadow&) const = default;
};

} // namespace parvelo::ui
