#pragma once

#include "tds/progress/CoveringProgressDialog.h"

#include <memory>

namespace parvelo::ui {
class ActivityIndicator;
}

namespace parvelo::tds {

/// The SDK's own indicator: a grey spinner on a white veil. It serves one wait.
class ProgressView : public CoveringProgressDialog {
public:
    /// Without a controller it covers the one on top. A clear veil, of alpha 0, lets clicks through.
    ProgressView(const std::shared_ptr<ui::ViewController>& controller, double alpha);

    void stop() override;
    void internalStartAnimating() override;
    void internalStopAnimating() override;

private:
    ui::ActivityIndicator* m_indicator;
};

} // namespace parvelo::tds
