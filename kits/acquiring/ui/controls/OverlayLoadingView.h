#pragma once

#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/controls/View.h"

namespace parvelo::acquiring {

/// Veils a screen while something loads. It appears late, so that a short load shows nothing, and lets clicks through
/// while it cannot be seen.
class OverlayLoadingView : public ui::View {
public:
    enum class State { shown, hidden };

    struct Style {
        ui::Color overlayColor;
    };

    explicit OverlayLoadingView(const Style& style, QWidget* parent = nullptr);

    [[nodiscard]] State state() const { return m_state; }
    void setState(State state);

private:
    State m_state = State::hidden;
    ui::ActivityIndicator* m_loader;
};

} // namespace parvelo::acquiring
