/*
 * Makes a blank gap of a given height between other rows.
 */
#pragma once

#include "platform/ui/controls/View.h"

namespace parvelo::acquiring {

/// An empty row.
class ResistanceSpaceTableViewCell final : public ui::View {
public:
    explicit ResistanceSpaceTableViewCell(int height, QWidget* parent = nullptr)
        : View(parent)
    {
        // Fixes the height only; the width still follows the layout.
        setFixedHeight(height);
    }
};

} // namespace parvelo::acquiring
