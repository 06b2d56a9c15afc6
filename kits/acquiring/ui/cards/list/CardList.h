#pragma once

#include "platform/ui/drawing/Image.h"
#include <QString>
#include <optional>

namespace parvelo::acquiring {

namespace CardList {

/// A saved card as its row shows it.
struct Card {
    QString id;
    /// "*1234".
    QString pan;
    /// "MM/YY", or empty.
    QString validThru;
    std::optional<ui::Image> icon;
};

} // namespace CardList

} // namespace parvelo::acquiring
