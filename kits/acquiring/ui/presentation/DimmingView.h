#pragma once

#include "platform/ui/controls/View.h"
#include <functional>

namespace parvelo::acquiring {

/// The black layer behind a sheet. It starts clear.
class DimmingView : public ui::View {
public:
    DimmingView(double maximumAlpha, std::function<void()> onTap, QWidget* parent);

    /// From 0, without the sheet, to 1, with the sheet in place.
    void setProgress(double progress);

private:
    double m_maximumAlpha;
};

} // namespace parvelo::acquiring
