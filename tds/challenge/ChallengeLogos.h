#pragma once

#include "platform/ui/drawing/Image.h"

#include <optional>

namespace parvelo::tds {

/// The logos named by a challenge's first response; all of its screens show them.
struct ChallengeLogos {
    std::optional<ui::Image> psImage{};
    std::optional<ui::Image> issuerImage{};
};

} // namespace parvelo::tds
