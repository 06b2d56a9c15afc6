/*
 * Holds the margins around the rows of the suggestion list: by default 8 above them, none
 * elsewhere.
 */
#pragma once

#include <QMargins>

namespace parvelo::fields {

struct SuggestViewConfiguration {
    [[nodiscard]] static constexpr SuggestViewConfiguration default_()
    {
        constexpr int topInset = 8;
        return {.contentInsets = {0, topInset, 0, 0}};
    }

    QMargins contentInsets;
};

} // namespace parvelo::fields
